// How the printer writes a number: the line PRT prints, the 12-column field of a trace line
// and the value field of OP 06. Each is a pure function of x and the display's modes, so
// that the printouts only put the lines they are given on the paper.
#pragma once

#include <string>

namespace korva {

class Korva;

// The display modes a printed number follows.
struct PrinterNumberModes {
  int fixDigits = 99;              // 0..8 FIX n; 99 the floating display
  bool scientificDisplay = false;  // the EE or ENG display is on
  bool eng = false;                // the ENG form of the scientific display
  char separator = '.';            // the locale's decimal separator
  // The mantissa and exponent of an exponent being keyed (signed); 0 otherwise.
  double sciMantissa = 0;
  int sciExponent = 0;
};

PrinterNumberModes PrinterNumberModesOf(const Korva& k);

// The printer's width and the field a number takes in it.
inline constexpr int kPaperColumns = 20;
inline constexpr int kNumberFieldWidth = 12;

// x = 0, or 1E-9 <= |x| <= 1E10 - 1: the values the printer writes without an exponent.
bool InPrinterFixedRange(double x);

// One printed value: the print file's text and the paper's (the same columns, the file's
// without the paper's two trailing blanks).
struct PrintedValue {
  std::string file;
  std::string paper;
};

// Whether PRT writes x in fixed notation (else in scientific notation).
bool PrtWritesFixed(double x, const PrinterNumberModes& modes);
// PRT's line in fixed notation: the 12-column field after six blanks in the file, before two
// blanks on the paper.
PrintedValue PrtFixedLine(double x, const PrinterNumberModes& modes);
// PRT's line in scientific notation: mantissa, exponent sign (a blank for |x| >= 1), two
// exponent digits; after three blanks in the file, before two on the paper. Not padded.
PrintedValue PrtScientificLine(double x, const PrinterNumberModes& modes);

// x as a trace line writes it: right-aligned in 12 columns.
std::string TraceNumberField(double x, const PrinterNumberModes& modes);

// The value field of OP 06 (and OP 86): right-aligned in 12 columns in the fixed form, not
// padded in the scientific form.
std::string Op06ValueField(double x, const PrinterNumberModes& modes);
// The fixed form of that field before it is aligned, from the text of a value (its plain
// text, or the ten digits of a print register): with a FIX the decimals cut, not rounded,
// and filled with zeros (a whole text gets the separator and the zeros), then the text cut
// to the printer's ten digits (one more for the separator, one more for a minus sign).
std::string CutValueText(std::string text, bool negative, const PrinterNumberModes& modes);
// A value's text longer than ten characters cut to the printer's ten digits: 11 characters
// with the separator or a minus sign, 12 with both.
std::string CutToPrinterDigits(std::string text, bool negative, char separator);

}  // namespace korva
