// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

// The laboratory's worked examples of the three conversions, separator ",".
// The table tests run them one row at a time; the locale test runs them all
// again under a hostile C library locale.
#pragma once

#include <cfloat>
#include <string>
#include <vector>

struct FormatRow {
  const char* name;
  long double value;
  const char* text;
};

struct ParseRow {
  const char* name;
  std::string text;
  long double value;
};

// fixed-7: precision 5, 7 decimals (the input table).
inline const std::vector<FormatRow>& FixedSevenRows() {
  static const std::vector<FormatRow> rows = {
      {"coefficient_0_12_over_2_8", 0.12L / (1.5L + 1.3L), "0,0428570"},
      {"sixth_digit_rounds_up", 1.2345678L, "1,2346000"},
      {"half", 0.5L, "0,5000000"},
      {"exact_half_away_from_zero", 1.03125L, "1,0313000"},
      {"four_digits_fit", 0.0001220703125L, "0,0001221"},
      {"carry_adds_integer_digit", 9.99996L, "10,0000000"},
      {"five_integer_digits", 99999.4L, "99999,0000000"},
      {"rounds_to_1E5", 99999.5L, "1E5"},
      {"scientific", 123456.7L, "1,2346E5"},
      {"negative_scientific", -123456.7L, "-1,2346E5"},
      {"negative_small", -0.0000004L, "-0,0000004"},
      {"negative_rounds_to_zero", -0.00000004L, "0,0000000"},
      {"zero", 0.0L, "0,0000000"},
      {"negative_zero", -0.0L, "0,0000000"},
      {"extended_denormal", 1e-4940L, "0,0000000"},
      {"largest_extended", LDBL_MAX, "1,1897E4932"},
      {"above_double_range", 1e400L, "1E400"},
      {"seventh_decimal_half_goes_up", 0.00000005L, "0,0000001"},
      {"negative_infinity", -__builtin_infl(), "-INF"},
      {"not_a_number", __builtin_nanl(""), "NAN"},
  };
  return rows;
}

// fixed-10: precision 5, 10 decimals (the results table).
inline const std::vector<FormatRow>& FixedTenRows() {
  static const std::vector<FormatRow> rows = {
      {"five_digits_then_zeros", 0.0012345678L, "0,0012346000"},
      {"deviation", 0.0431250L - 0.0428570L, "0,0002680000"},
      {"square_of_deviation", (0.0431250L - 0.0428570L) * (0.0431250L - 0.0428570L), "0,0000000718"},
      {"negative", -0.0000342L, "-0,0000342000"},
      {"sixth_digit_5_rounds_up", 0.0000015241578L, "0,0000015242"},
      {"carry_into_tenth_decimal", 0.000000000056L, "0,0000000001"},
      {"rounds_to_zero", 0.000000000046L, "0,0000000000"},
      {"pi_like", 3.4567891L, "3,4568000000"},
      {"twelve_and_a_half", 12.5L, "12,5000000000"},
  };
  return rows;
}

// general: precision 5, exponent digits 10 (the result line).
inline const std::vector<FormatRow>& GeneralRows() {
  static const std::vector<FormatRow> rows = {
      {"mean", 0.042857L, "0,042857"},
      {"trailing_zeros_dropped", 0.0425L, "0,0425"},
      {"rounded_to_five", 1234.5678L, "1234,6"},
      {"five_integer_digits", 12345.0L, "12345"},
      {"hundred_no_separator", 100.0L, "100"},
      {"exact_half", 1.03125L, "1,0313"},
      {"exponent_minus_3_plain", 0.0001L, "0,0001"},
      {"exponent_minus_4_scientific", 0.000099999L, "9,9999E-5"},
      {"small_scientific", 0.0000123456L, "1,2346E-5"},
      {"one_digit_scientific", 0.000000000001L, "1E-12"},
      {"six_integer_digits", 123456.0L, "1,2346E5"},
      {"rounds_to_1E5", 99999.5L, "1E5"},
      {"negative_half", -0.5L, "-0,5"},
      {"zero", 0.0L, "0"},
      {"negative_zero", -0.0L, "0"},
      {"extended_denormal", -1e-4940L, "0"},
      {"largest_extended", LDBL_MAX, "1,1897E4932"},
      {"smallest_normal_extended", LDBL_MIN, "3,3621E-4932"},
      {"infinity", __builtin_infl(), "INF"},
      {"negative_infinity", -__builtin_infl(), "-INF"},
      {"not_a_number", __builtin_nanl(""), "NAN"},
      {"negative_not_a_number", -__builtin_nanl(""), "NAN"},
  };
  return rows;
}

// general at full precision: 18 significant digits, exponent digits 10. Halves
// at the 18th digit go to the even digit. From 10^18 up the leading 128 bits of
// ten to a negative power cannot settle an exact half (no such power has an
// exact binary form), so those values take the C library's exact conversion.
inline const std::vector<FormatRow>& FullPrecisionRows() {
  static const std::vector<FormatRow> rows = {
      {"nineteen_digits_rounded", 1234567890123456789.0L, "1,23456789012345679E18"},
      {"one_tenth", 0.1L, "0,1"},
      {"tie_keeps_even_eighteenth_digit", 1234567890123456785.0L, "1,23456789012345678E18"},
      {"tie_goes_up_to_even_eighteenth_digit", 1234567890123456775.0L, "1,23456789012345678E18"},
      {"just_below_tie", 1234567890123456784.0L, "1,23456789012345678E18"},
      {"just_above_tie", 1234567890123456786.0L, "1,23456789012345679E18"},
      {"negative_tie", -1234567890123456785.0L, "-1,23456789012345678E18"},
      // 18446744073709551550 < 2^64: its 19th and 20th digits are an exact half.
      {"twenty_digit_tie_goes_up_to_even", 18446744073709551550.0L, "1,84467440737095516E19"},
  };
  return rows;
}

// Texts in the accepted form and the extended number each reads as.
inline const std::vector<ParseRow>& ValidTextRows() {
  static const std::vector<ParseRow> rows = {
      {"plain", "1,5", 1.5L},
      {"blanks_around", "  1,5  ", 1.5L},
      {"plus", "+1,5", 1.5L},
      {"minus", "-1,5", -1.5L},
      {"no_integer_digits", ",5", 0.5L},
      {"no_fraction_digits", "5,", 5.0L},
      {"lone_separator", ",", 0.0L},
      {"minus_zero", "-0", -0.0L},
      {"minus_separator", "-,", -0.0L},
      {"small_exponent_letter", "1,5e3", 1500.0L},
      {"capital_exponent_letter", "1E5", 100000.0L},
      {"exponent_without_digits", "1E", 1.0L},
      {"exponent_sign_without_digits", "1E-", 1.0L},
      {"exponent_plus_without_digits", "1E+", 1.0L},
      {"exponent_leading_zeros", "1E0000000000003", 1000.0L},
      {"zero_largest_exponent", "0E4999", 0.0L},
      {"zero_smallest_exponent", "0E-4999", 0.0L},
      {"above_double_range", "1E400", 1e400L},
      {"cell_text_fixed7", "0,0428570", 0.042857L},
      {"cell_text_fixed10", "-0,0000342000", -0.0000342L},
      {"cell_text_general", "1,2346E5", 123460.0L},
      {"nineteen_digits", "1234567890123456789", 1234567890123456789.0L},
      {"twenty_digits", "12345678901234567890", 12345678901234567890.0L},
      {"twenty_digits_above_64_bits", "98765432109876543211", 98765432109876543211.0L},
      {"leading_zeros", "000000000000000000000000012,5", 12.5L},
      {"largest_extended", "1,18973149535723176502E4932", LDBL_MAX},
      {"integer_of_4933_digits_in_range", "1" + std::string(4932, '0') + "E-4932", 1.0L},
      {"underflow_to_denormal", "1E-4940", 1e-4940L},
      {"underflow_to_zero", "1E-4999", 0.0L},
      {"many_fraction_zeros_then_one", "0," + std::string(6000, '0') + "1E4999", 1e-1002L},
  };
  return rows;
}

// Texts at, just below and just above the point halfway between two
// neighbouring extended numbers, with more digits or a finer power than the
// leading 128 bits can settle: all but the last few are decided by the exact
// comparison with the halfway point, and a tie goes to the neighbour with the
// even significand. The halfway points were worked out in exact fractions.
//
// Near 0.2: 0.2L = m x 2^-66 with m = 0xCCCCCCCCCCCCCCCD (odd), its neighbours
// (m - 1) x 2^-66 (even) and (m + 1) x 2^-66 (even). The halfway point between
// significands s and s + 1 is (2s + 1) x 2^-67 = (2s + 1) x 5^67 / 10^67, so its
// 67 decimals are the digits of (2s + 1) x 5^67, with
// 5^67 = 67762635780344027125465800054371356964111328125:
//   s = m - 1: 29514790517935282585 x 5^67 =
//     1999999999999999999959342418531793583724720519967377185821533203125
//   s = m:     29514790517935282587 x 5^67 =
//     2000000000000000000094867690092481637975652120076119899749755859375
// Their first 38 digits place the text a few units of the 128 bits below the
// halfway point and the next 38-digit number above it, so only all the digits
// decide; "just below" and "just above" change the last digit by one.
//
// Near 2^200, where the unit is 2^137: the halfway points above 2^200 and
// 2^200 + 2^137 are the 61-digit integers 2^200 + 2^136 and 2^200 + 3 x 2^136,
// from 2^200 = 1606938044258990275541962092341162602522202993782792835301376
// and 2^136 = 87112285931760246646623899502532662132736.
//
// Near the smallest normal 2^-16382, where the unit is 2^-16445: the halfway
// point above 2^-16382 + 2^-16445 (odd significand 2^63 + 1) is
// (2^64 + 3) x 2^-16446 = (2^64 + 3) x 5^16446 / 10^16446, whose leading 60
// digits (then more, not all zeros) are
// 336210314311209350680945774710412379297734023488938421256868: cut there the
// text lies just below it, and one unit more in the 60th digit just above.
//
// Near 2^63, where the unit is 1: the halfway point between s and s + 1 is
// s + 0,5, 20 digits with power -1, too close for 128 bits as well (10^-1 has
// no exact binary form). Just above by 10^-19 (38 digits) is decided by the
// leading bits alone. The integer ties above 2^64 (unit 2) are rounded from
// their own 65 bits.
inline const std::vector<ParseRow>& HalfwayTextRows() {
  static const std::string kBelowPointTwo =
      "0,1999999999999999999959342418531793583724720519967377185821533203125";
  static const std::string kAbovePointTwo =
      "0,2000000000000000000094867690092481637975652120076119899749755859375";
  const auto lastDigit = [](std::string text, char digit) {
    text.back() = digit;
    return text;
  };
  static const std::vector<ParseRow> rows = {
      {"tie_below_0_2_goes_to_even_neighbour_below", kBelowPointTwo, 0xC.CCCCCCCCCCCCCCCp-6L},
      {"just_below_halfway_below_0_2", lastDigit(kBelowPointTwo, '4'), 0xC.CCCCCCCCCCCCCCCp-6L},
      {"just_above_halfway_below_0_2", lastDigit(kBelowPointTwo, '6'), 0.2L},
      {"tie_above_0_2_goes_to_even_neighbour_above", kAbovePointTwo, 0xC.CCCCCCCCCCCCCCEp-6L},
      {"just_below_halfway_above_0_2", lastDigit(kAbovePointTwo, '4'), 0.2L},
      {"just_above_halfway_above_0_2", lastDigit(kAbovePointTwo, '6'), 0xC.CCCCCCCCCCCCCCEp-6L},
      // Beyond 1000 digits the exact comparison gives way to the C library.
      {"just_above_halfway_above_0_2_in_1068_digits", kAbovePointTwo + std::string(1000, '0') + "1",
       0xC.CCCCCCCCCCCCCCEp-6L},
      {"tie_above_2_200_goes_to_even_neighbour_below",
       "1606938044258990275629074378272922849168826893285325497434112", 0x8p197L},
      {"just_below_halfway_above_2_200", "1606938044258990275629074378272922849168826893285325497434111",
       0x8p197L},
      {"just_above_halfway_above_2_200", "1606938044258990275629074378272922849168826893285325497434113",
       0x8.000000000000001p197L},
      {"tie_above_2_200_plus_unit_goes_to_even_neighbour_above",
       "1606938044258990275803298950136443342462074692290390821699584", 0x8.000000000000002p197L},
      {"just_below_halfway_above_smallest_normal_plus_unit",
       "3,36210314311209350680945774710412379297734023488938421256868E-4932", 0x8.000000000000001p-16385L},
      {"just_above_halfway_above_smallest_normal_plus_unit",
       "3,36210314311209350680945774710412379297734023488938421256869E-4932", 0x8.000000000000002p-16385L},
      {"tie_above_2_63_goes_to_even_neighbour_below", "9223372036854775808,5", 9223372036854775808.0L},
      {"tie_above_2_63_plus_1_goes_to_even_neighbour_above", "9223372036854775809,5", 9223372036854775810.0L},
      {"just_below_halfway_above_2_63_plus_1", "9223372036854775809,4999999999999999999",
       9223372036854775809.0L},
      {"just_above_halfway_above_2_63", "9223372036854775808,5000000000000000001", 9223372036854775809.0L},
      // 2^64 + 1 lies halfway between 2^64 and 2^64 + 2; 2^64 + 3 between 2^64 + 2 and 2^64 + 4.
      {"tie_above_2_64_goes_to_even_neighbour_below", "18446744073709551617", 18446744073709551616.0L},
      {"tie_above_2_64_plus_2_goes_to_even_neighbour_above", "18446744073709551619", 18446744073709551620.0L},
  };
  return rows;
}

// Texts outside the accepted form, or above the extended range.
inline const std::vector<ParseRow>& InvalidTextRows() {
  static const std::vector<ParseRow> rows = {
      {"point_under_comma", "1.5", 0},
      {"thousands_blank", "1 000", 0},
      {"second_separator", "1,5,", 0},
      {"trailing_letter", "1,5 x", 0},
      {"lone_plus", "+", 0},
      {"lone_minus", "-", 0},
      {"exponent_without_mantissa", "E5", 0},
      {"exponent_5000", "1E5000", 0},
      {"zero_exponent_5000", "0E5000", 0},
      {"zero_exponent_minus_5000", "0E-5000", 0},
      {"long_exponent", "1E000000000000000000000000000009999999999", 0},
      {"above_extended_range", "2E4932", 0},
      {"integer_above_range", std::string(4934, '1') + "E-4990", 0},
      {"integer_of_4933_digits_above_range", "2" + std::string(4932, '0') + "E-4932", 0},
      {"empty", "", 0},
      {"blanks_only", "   ", 0},
      {"tab_before", "\t1", 0},
      {"no_break_space_before",
       "\xc2\xa0"
       "1",
       0},
      {"blank_after_sign", "- 1", 0},
      {"two_signs", "+-1", 0},
      {"cyrillic_ie_for_e",
       "1\xd0\x95"
       "5",
       0},
      {"two_exponent_signs", "1E+-5", 0},
      {"second_exponent", "1E5E5", 0},
      {"blank_in_exponent", "1E 5", 0},
      {"sign_after_blanks_after_number", "1 -", 0},
      {"infinity_word", "INF", 0},
      {"nan_word", "NAN", 0},
      {"hexadecimal", "0x10", 0},
  };
  return rows;
}
