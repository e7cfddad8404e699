// The data registers: the 16-character image of a number, the mapping of a register number
// to an index (register offset and the wrap into the partition), and reads and writes.
//
// An image holds 13 mantissa digits d1..d13 (read d1.d2..d13), two exponent digits and a
// sign digit: "0" both signs positive, "2" negative mantissa, "4" negative exponent, "6"
// both negative. 5.5 is written 5500000000000 00 4: a value from 1 up to 10 with a fraction
// carries the negative-exponent sign with exponent 00.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;
struct DataRegister;

// The image of v: its text with 15 significant digits, cut (not rounded) to 13. Throws
// CalculatorError when v is not finite or its exponent needs three digits (1E100 and up,
// non-zero below 1E-99): such a value has no image that reads back as itself.
std::string RegisterImage(double v);
// The value of an image. Sign digits "1", "3", "5", "7" read like "0", "2", "4", "6" and
// any other character like "0"; blank exponent digits read "00"; an image that is blank or
// holds anything but digits once its outer blanks are removed reads 0.
double RegisterImageValue(std::string_view image);

// The image of register index i: the 16 characters stored by WriteDataRegisterImage as they
// are, else the image made from its value; throws CalculatorError for an index outside
// 0..999.
std::string DataRegisterImage(const Korva& k, int i);
// Stores 16 characters (the first 16 of image, blank-padded) as the image of register index
// i, without reading them as a number: the memory partition packs program steps this way.
// The register then reads as RegisterImageValue of those characters (0 for letters and
// blanks) until a number is written to it. Throws CalculatorError for an index outside
// 0..999.
void WriteDataRegisterImage(Korva& k, int i, std::string_view image);

// The 16 characters of a register held apart from the calculator (a file's copy), as
// DataRegisterImage gives them; and the register that such characters make: a number when
// they are the image that number is written as, else kept as they are, as
// WriteDataRegisterImage keeps them.
std::string DataRegisterImage(const DataRegister& r);
DataRegister DataRegisterOfImage(std::string_view image);

// Register number n (with RegisterOffset added) as a register index, wrapped once into
// 0..LastDataRegister. A large offset can give an index beyond the partition or outside
// 0..999; reads and writes of such an index fail.
int MapRegisterIndex(const Korva& k, int n);
// The value of register index i; throws CalculatorError for an index outside 0..999.
double ReadDataRegister(const Korva& k, int i);
// Replaces the image of register index i; throws CalculatorError (and writes nothing) for
// an index outside 0..999 or a value without an image.
void WriteDataRegister(Korva& k, int i, double v);

// Register number n through the offset (MapRegisterIndex): its value, and a new value. Both
// throw as ReadDataRegister and WriteDataRegister do (a value that is not finite has no
// image).
double ReadRegister(const Korva& k, int n);
void WriteRegister(Korva& k, int n, double v);

}  // namespace korva
