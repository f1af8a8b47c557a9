// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "core/table/TableFile.h"

#include "core/errors/Errors.h"
#include "core/system/FileSystem.h"
#include "core/system/SystemReason.h"
#include "core/table/CsvTable.h"
#include "core/text/CellCharacters.h"

namespace {

// Saves a table with its labelled texts as CSV and loads it back, under one size limit for both
// directions. A save checks every cell and text for forbidden characters, builds the CSV in memory
// and measures it, and only then starts replacing the file. A load reads the bytes within the
// limit and leaves parsing and filling the table to CsvToTable. Problems met by the file system
// functions come back as a FileProblem to SaveFailure or OpenFailure, which turn it into an
// EFileError naming the path.
[[noreturn]] void SaveRefused(const std::string& path, const std::string& reason) {
  throw EFileError("Не удалось сохранить файл «" + path + "»: " + reason);
}

[[noreturn]] void OpenRefused(const std::string& path, const std::string& reason) {
  throw EFileError("Не удалось открыть файл «" + path + "»: " + reason);
}

// Why a name that is there, but is not a folder or a regular file, is refused.
std::string NotARegularFile(FileProblem::Kind kind) {
  switch (kind) {
    case FileProblem::Kind::NamedPipe:
      return "это именованный канал, а не обычный файл";
    case FileProblem::Kind::Socket:
      return "это сокет, а не обычный файл";
    case FileProblem::Kind::CharacterDevice:
      return "это символьное устройство, а не обычный файл";
    case FileProblem::Kind::BlockDevice:
      return "это блочное устройство, а не обычный файл";
    default:
      return "это не обычный файл";
  }
}

// The reason a save gives for each problem of the writer.
std::string SaveReason(const FileProblem& problem) {
  switch (problem.kind) {
    case FileProblem::Kind::SystemError:
      return SystemReason(problem.error);
    case FileProblem::Kind::DanglingLink:
      return "символьная ссылка указывает на файл, которого нет";
    case FileProblem::Kind::LinkLoop:
      return "символьные ссылки замыкаются в кольцо";
    case FileProblem::Kind::OwnerNotKept:
      return "новому файлу нельзя дать владельца и группу прежнего (" + SystemReason(problem.error) + ")";
    // The kinds of file that are not regular land here, and a kind NotARegularFile does not list
    // gets its general wording.
    default:
      return NotARegularFile(problem.kind);
  }
}

class SaveFailure final : public FileFailure {
 public:
  explicit SaveFailure(const std::string& path) : path_(path) {}

 private:
  void Throw(const FileProblem& problem) const override { SaveRefused(path_, SaveReason(problem)); }

  // Refers to the caller's string, which must outlive this object; WriteFileReplacing makes the
  // object for the length of one call only.
  const std::string& path_;
};

class OpenFailure final : public FileFailure {
 public:
  OpenFailure(const std::string& path, std::size_t maxBytes) : path_(path), maxBytes_(maxBytes) {}

 private:
  void Throw(const FileProblem& problem) const override {
    // Tested before the rest, since NotARegularFile would otherwise report an oversized file as
    // not a regular one.
    if (problem.kind == FileProblem::Kind::TooLarge) {
      throw EFileError("Файл «" + path_ + "» слишком велик для таблицы измерений: больше " +
                       std::to_string(maxBytes_) + " байт");
    }
    // OpenRefused never returns, so the line after it is reached only for kinds other than
    // SystemError.
    if (problem.kind == FileProblem::Kind::SystemError) OpenRefused(path_, SystemReason(problem.error));
    OpenRefused(path_, NotARegularFile(problem.kind));
  }

  const std::string& path_;
  std::size_t maxBytes_;
};

// Covers the header row too and stops at the first cell at fault. Rows are named by index, so the
// first data row is 1, while columns count from 1: cell (0, 3) is reported as row 3, column 1.
void RefuseForbiddenCells(const CellTable& table, const std::string& path) {
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int column = 0; column < table.columnCount(); ++column) {
      if (const auto found = FindForbiddenCharacter(table.cell(column, row))) {
        SaveRefused(path, "в строке " + std::to_string(row) + ", столбце " + std::to_string(column + 1) +
                              " таблицы " + DescribeForbiddenCharacter(found->codePoint));
      }
    }
  }
}

void RefuseForbiddenTexts(const TableFileTexts& texts, const std::string& path) {
  for (const LabelledText& labelled : kLabelledTexts) {
    const std::optional<std::string>& text = texts.*(labelled.text);
    if (!text) continue;
    if (const auto found = FindForbiddenCharacter(*text)) {
      SaveRefused(path, "в поле «" + std::string(labelled.label) + "» " +
                            DescribeForbiddenCharacter(found->codePoint));
    }
  }
}

}  // namespace

void WriteFileReplacing(const std::string& path, std::string_view bytes, TemporaryFileKind kind) {
  const TemporaryFile temporary =
      kind == TemporaryFileKind::Named ? TemporaryFile::Named : TemporaryFile::UnnamedWherePossible;
  ReplaceFileSafely(path, bytes, temporary, SaveFailure(path));
}

std::string ReadFileLimited(const std::string& path, std::size_t maxBytes) {
  return ReadRegularFile(path, maxBytes, OpenFailure(path, maxBytes));
}

// `path` serves the messages alone; nothing is written here.
std::string TableFileBytes(const CellTable& table, const TableFileTexts& texts, const std::string& path) {
  RefuseForbiddenCells(table, path);
  RefuseForbiddenTexts(texts, path);
  // The limit applies to the finished text, with its byte-order mark, separators, added quotes and
  // line ends; a size exactly at the limit passes.
  std::string csv = TableToCsv(table, texts);
  // Open would refuse the file, so it is not written at all.
  if (csv.size() > kMaxTableFileBytes) {
    SaveRefused(path, "таблица заняла бы в нём " + std::to_string(csv.size()) +
                          " байт, а файл таблицы измерений открывается, только если в нём не больше " +
                          std::to_string(kMaxTableFileBytes) + " байт");
  }
  return csv;
}

// The bytes are complete before WriteFileReplacing is entered, so a refused table leaves an
// existing file untouched.
void SaveTableFile(const CellTable& table, const std::string& path, const TableFileTexts& texts) {
  WriteFileReplacing(path, TableFileBytes(table, texts, path));
}

// A failed read throws before CsvToTable runs, and CsvToTable sets cells only after its checks, so
// either failure leaves the table as it was.
TableFileTexts LoadTableFile(const std::string& path, CellTable& table) {
  return CsvToTable(ReadFileLimited(path, kMaxTableFileBytes), path, table);
}
