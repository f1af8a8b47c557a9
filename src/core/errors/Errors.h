// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The error kinds of the program. Each carries its message exactly as the
// user is to read it, in UTF-8 and without the final full stop: the error
// report adds that. Nothing in the program catches these for the user; they
// travel to the one error report.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

// Where a calculation's error arose, when it arose at one place the user can
// mend: a cell of the input or the results table, or the field of the Student
// coefficient (which has no column or row).
enum class ErrorSource { InputTable, ResultsTable, StudentCoefficientField };
struct ErrorPlace {
  ErrorSource source;
  int column = 0;
  int row = 0;
};

// The base of every kind. what() is a C string and ends at the first NUL a
// text may hold, so the whole message, with its length, is kept beside it in
// message(): that is what the error report shows.
class ELabError : public std::runtime_error {
 public:
  explicit ELabError(const std::string& message) : std::runtime_error(message), message_(message) {}
  const std::string& message() const noexcept { return message_; }

  // The place the error arose at, if the calculation that threw it knew one.
  const std::optional<ErrorPlace>& place() const noexcept { return place_; }
  // The first place given stays: the innermost step knows best where it failed.
  void setPlaceIfNone(const ErrorPlace& place) {
    if (!place_) place_ = place;
  }

 private:
  std::string message_;
  std::optional<ErrorPlace> place_;
};

// Runs `step`; an ELabError leaving it leaves as the same object with `place`
// attached (unless an inner step named one already), so its kind and message
// are unchanged and the error report can show the user where it arose.
template <class Step>
decltype(auto) AtPlace(const ErrorPlace& place, Step&& step) {
  try {
    return std::forward<Step>(step)();
  } catch (ELabError& error) {
    error.setPlaceIfNone(place);
    throw;
  }
}

// A text that is not a number: "'<text>' is not a valid floating point value".
// A long text is quoted by its beginning and its length (see QuotedText), so
// the message stays a few lines long whatever the text:
//   "'xx…x…' (всего символов: 52428800) is not a valid floating point value"
class EConvertError : public ELabError {
 public:
  explicit EConvertError(const std::string& offendingText);
};

class EZeroDivide : public ELabError {
 public:
  EZeroDivide();
};

class EInvalidOp : public ELabError {
 public:
  EInvalidOp();
};

class EOverflow : public ELabError {
 public:
  EOverflow();
};

// Printer errors carry the text of the failing printer operation.
class EPrinter : public ELabError {
 public:
  using ELabError::ELabError;
};

// A file that cannot be read or written, or that does not hold the table.
// The text, in Russian like the rest of the interface, names the file and
// the system's reason or the line at fault.
class EFileError : public ELabError {
 public:
  using ELabError::ELabError;
};

// A block from the clipboard that the table cannot take where it was pasted.
// The text, in Russian, gives the block's size and the cell it started from.
class EPasteError : public ELabError {
 public:
  using ELabError::ELabError;
};
