// Writes a small seed corpus for every fuzz target: <folder>/<target>/<n>, a few valid
// inputs of each reader and a few of the odd cases it must survive.
//
//   korva_fuzz_seeds <folder>
#include <cfloat>
#include <cstring>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "skins/skins_fixture.h"
#include "support/key_names.h"

namespace fs = std::filesystem;
using namespace korva::testing;

namespace {

std::string DoubleBytes(double v) {
  std::string s(sizeof v, '\0');
  std::memcpy(s.data(), &v, sizeof v);
  return s;
}

// The fuzz_keys byte of each named key (row + 9 x column + 54 x layer; the 3rd key is
// column 5 there); "x0".."x8" put the edge value of that number into x, "alpha" switches
// the alphanumeric mode (the bytes after the keys').
std::string KeyBytes(const std::string& names) {
  std::istringstream in(names);
  std::string name;
  std::string out;
  while (in >> name) {
    constexpr int kKeyBytes = 9 * 6 * 3;
    if (name.size() == 2 && name[0] == 'x' && name[1] >= '0' && name[1] <= '8') {
      out.push_back(static_cast<char>(kKeyBytes + (name[1] - '0')));
      continue;
    }
    if (name == "alpha") {
      out.push_back(static_cast<char>(kKeyBytes + 9));
      continue;
    }
    if (!KeyNames().count(name)) throw std::runtime_error("no key " + name);
    const korva::KeyPosition& p = KeyNames().at(name);
    const int column = p.KeyColumn == 10 ? 5 : p.KeyColumn;
    const int layer = p.ShiftState == 0 ? 0 : p.ShiftState == 2 ? 1 : 2;
    out.push_back(static_cast<char>(p.KeyRow + 9 * column + 54 * layer));
  }
  return out;
}

std::string Zip(const fs::path& scratch, const std::vector<std::pair<std::string, std::string>>& members) {
  MakeZip(scratch, members);
  std::string bytes = ReadFile(scratch);
  fs::remove(scratch);
  return bytes;
}

// A Korva.Mem of a small program and a few registers, with "," in its numbers when asked.
std::string ContinuousMemorySeed(bool comma) {
  const char sep = '\x1f';
  auto fields = [&](const std::vector<std::string>& values) {
    std::string line;
    for (const std::string& v : values) line += v + sep;
    return line + "\r\n";
  };
  std::vector<std::string> registers(1000, "0");
  registers[0] = comma ? "3,5" : "3.5";
  registers[7] = "-1.25E-20";
  std::vector<std::string> hir(10, "0");
  hir[1] = comma ? "0,5" : "0.5";
  return fields({"2", "3", "4", "/tmp/a.t59", "False", "Vrai", "False", "5", "-1", "True", "", "479", "59", "ABC"}) +
         "761142 591\r\nLBLA  STO05 R/S\r\n" + fields({"start", "", "", "end"}) + fields(registers) + fields(hir) +
         fields({"1314151617", "0000000000", "0000000000", "0000000000"}) + fields({"ML", "/opt/modules", "O"}) +
         fields({"1", "0", "0", "0", "0", "0", "0", "1", "-1", "0"}) + fields({"250", "N"});
}

// A .ti file: header, the step bytes, zeros to 1000 steps.
std::string TiSeed(std::size_t header, const std::string& steps) {
  return std::string(header, '\0') + steps + std::string(1000 - steps.size(), '\0');
}

// A .m59 image of a short program and a few registers, then "@@" and its .info line.
std::string M59Seed() {
  std::string text = "0000009181761142\r\n";
  for (int i = 1; i < 20; ++i) text += "0000000000000000\r\n";
  for (int r = 99; r >= 0; --r) text += r == 0 ? "1500000000000004\r\n" : r == 1 ? "2500000000000026\r\n" : "0000000000000000\r\n";
  return text + "@@Partition : 159.99 ( 10 OP 17 )\r\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: korva_fuzz_seeds <folder>\n";
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path scratch = out / "scratch.zip";
  fs::create_directories(out);
  const std::string mask = "TL L     0    0  100   50\r\nTR C  5305    0  200\r\nCH L     0    0  705  100\n";
  const std::vector<std::pair<std::string, std::vector<std::string>>> seeds = {
      {"fuzz_ini",
       {"[Parametres]\r\nPause=500\r\n; note\r\nEditeur=\"C:\\Tools\\edit.exe\"\r\n\r\n[Names]\r\nSkins=\\Skins\r\n",
        "[LRN\xE9tendu]\nCaf\xE9=\xC9t\xE9\n", "odd line\n[Empty]\n=novalue\n[Parametres\nA==B\r"}},
      {"fuzz_language", {"Trace\r\nChercher\r\n\r\nParam\xE8tres\r\n", "one\ntwo\rthree\r\n", "\xEF\xBB\xBFUTF-8 \xC3\xA9\n"}},
      {"fuzz_migration",
       {"[Parametres]\r\nTempo=300\r\nEditeur=notepad\r\n[Special]\r\nA=obsolete parameter\r\n",
        "no section\nx=1\n[Parametres]\nTempo =5\n"}},
      {"fuzz_store_import",
       {"[Parametres]\r\nPause=500\r\nPath=C:\\a,b\r\n[Verbs]\r\nV07=AB\r\n[Synonyms]\r\nV32=X/T,X:T\r\n",
        "x=before any section\n[\n[]\n[Caf\xE9] \nD\xE9part = Oui\n=empty key\nno equals\n[a\\..\\b]\nk=v"}},
      {"fuzz_key_store",
       {"; Korva key store\r\n[Software\\Korva\\Emulateur\\Config\\Parametres]\r\n\"Pause\"=\"500\"\r\n"
        "\"Editeur\"=\"C:\\\\Tools\\\\edit.exe\"\r\n",
        "[Software\\Korva]\n\"A\"=\"\\u{E9}\\r\\n\\t\\0\"\n\"B\"=\"unterminated\n[\\\\]\n"}},
      {"fuzz_text_codec", {"CAF\xC9\x99", "CAF\xC3\x89\xE2\x84\xA2", "\xEF\xBB\xBF\xC3\xA9", "\xC3\x28\xE2\x82", "\x81\x8D\x8F\x90\x9D"}},
      {"fuzz_number_text",
       {"12.5", "-1.5E+20", " 1,5e3 ", "12.", "1e400", DoubleBytes(DBL_MAX), DoubleBytes(1e-300),
        DoubleBytes(0.1) + "\x05", DoubleBytes(9999999999.5), DoubleBytes(-DBL_MIN)}},
      {"fuzz_picture",
       {Bmp(4, 3), Bmp(4, 3, 0x102030, 2835).substr(0, 60), Ico(16), std::string("\x89PNG\r\n\x1A\n", 8) + std::string(16, '\0'),
        "\xFF\xD8\xFF\xE0"}},
      {"fuzz_skin",
       {"[Parametres]\r\nDiodes=Verts\r\nMode=RPN\r\n[Reader]\r\nTop=1400\r\nLeft=4000\r\n[Help]\r\nTop=1890\r\n" +
            std::string(1, '\0') + mask,
        "[Parametres]\r\nDiodes=\r\nCouleur=99999999\r\nTop=12.5\r\n[Indicateur]\r\nTop=-40000\r\n"}},
      {"fuzz_archive",
       {Zip(scratch, {{"ti581.bmp", Bmp(20, 30)}, {"RAVuvo.ini", "[Verbs]\r\n"}, {"Skins/a.ini", "[P]\r\n"}}),
        Zip(scratch, {{"../evil.bmp", "x"}, {"/abs.bmp", "y"}, {"sub/../../up.ini", "z"}})}},
      {"fuzz_music_archive",
       {Zip(scratch, {{"Music/a1.wav", "RIFF"}, {"Music/b2.wav", "RIFF"}}),
        Zip(scratch, {{"../a1.wav", "x"}, {"/abs.wav", "y"}, {"Music/../../up.wav", "z"}})}},
      {"fuzz_module_archive",
       {Zip(scratch, {{"PGM/MU/MU-01.t59", "LBL A RTN"}, {"pgm/le/le-02.HLP", "Title"}, {"PGM/LE/LE-31.t59", "x"}}),
        Zip(scratch, {{"../PGM/MU/MU-01.t59", "x"}, {"/PGM/MU/MU-02.t59", "y"}, {"PGM/MU/../../MU-03.t59", "z"}})}},
      {"fuzz_verbs",
       {"[Verbs]\r\nV00=ZER\r\nV25=CLR\r\nV91=R/S\r\nV125=\xE9t\xE9x\r\n[Synonyms]\r\nV42=ST,STORE\r\n",
        "[Language]\r\nV00=Z\r\n", "[Verbs]\nV200=BAD\nV-1=NEG\nV05=\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n"}},
      {"fuzz_ti5p",
       {Zip(scratch, {{"mimetype", "application/x-ti5p"}, {"prog00", "<state>\r\n    <calc>\r\n        <prog>\r\n76\r\n11\r\n        </prog>\r\n    </calc>\r\n</state>\r\n"},
                      {"help00", "<TITLE>T</TITLE>\n<BODY>\n<!--card T -->\nText<BR>\n</BODY>\n"}, {"card00", "\x89PNG"}}),
        Zip(scratch, {{"prog00", "76 11"}, {"../x", "x"}, {"/abs", "y"}, {"help00/../../w", "w"}})}},
      {"fuzz_ti_file", {TiSeed(800, "\x4c\x0b\x2a\x05\xd0"), TiSeed(1600, "\x4c\x0b\x64\x7d\xc8\x5b")}},
      {"fuzz_m59_file", {M59Seed(), M59Seed().substr(0, M59Seed().find("@@"))}},
      {"fuzz_register_bank", {"1.5#2,5#-3E-07#1e+99#\r\n", "0.3333333333333#tail\r\n4#\n", "1##2#"}},
      {"fuzz_program_sheet",
       {std::string("Demo\r\nSin#Cos#\r\nBanner#\r\nPress A to start, then B - the long line wraps at fifty\r\n") + '\0' +
            "0#1,5#abc#\r\n",
        std::string("T\n|a|b|c|d|e\n\xA4x\xA4\n") + std::string(120, 'x') + "\n" + std::string(60, '-') + "\n"}},
      {"fuzz_mnemonic", {"\x10STO", "\x11X<->T", "\x02" "1H", std::string("\x00INV SBR", 8), "\xFF" "05", "\x01~TEXT"}},
      // The first byte picks the type: 0 .t58, 1 .soa, 2 .rpn, 3 .t59, 4 .prg, 5 .lst; 0x85 is
      // a listing loaded in APPEND mode.
      {"fuzz_text_program",
       {std::string(1, '\0') + "// start\r\nLBL A STO 01 GTO 01 23\r\n~AB PAU PAU RTN\r\n",
        std::string("\x01{ head\r\nSTO 5) {remark\r\n[END]\r\nRTN\r\n"), std::string("\x02" "CLX X/Y DWN [E] R/S\n"),
        std::string("\x03 LBL A IFF 02 C DSZ 03 00 05 KEY 1H\n"), std::string("\x04LBL\nE'\nINV SBR\nx\n2nd INV\n"),
        std::string("\x05" "000 76 LBL // entry\r\n001 11 RCL\r\n"),
        std::string("\x85" "002 76 LBL\r\n003 XY ~XY\r\n")}},
      // The first byte picks the loader: 0 a plugged .t59, 1..4 a sibling .t59, .t58, .rpn, .lst;
      // 0x80 loads in RPN entry.
      {"fuzz_module_program",
       {std::string(1, '\0') + " LBL A 2  * 3,= RTN\r\n", std::string("\x80" "CE STO 01\r\n"),
        std::string("\x02" "lbl a // x\r\n1\r\n"), std::string("\x04" "000 76 LBL\r\n001 11 A\r\n")}},
      {"fuzz_program_info",
       {"[Documentation]\r\nProgrammeur=Ann\r\nDate=1979\r\nModule=ML\r\nPartition=479.59\r\nPC100=Oui\r\n",
        "[documentation]\nPC100=yes\nDate=\"quoted\"\n[Documentation]\nDate=second\n",
        std::string("[Documentation]\r\nProgrammeur=Andr\xE9\x01\r\nModule=") + std::string(300, 'm') + "\r\n"}},
      // One input serves as the help file, the source text and a register block file.
      {"fuzz_documentation_report",
       {"SQUARE ROOT\r\nSin#Cos#Tan#\r\nRun|\r\nA help line.\r\nLBL A // start, then init\r\n1.5#2#-3e-5#\r\n",
        std::string("MEAN\r\nCompute all#\r\n\xA4x\xA4y\r\n") + std::string(120, 'x') + "\r\n// " +
            std::string(80, 'c') + "\r\n",
        std::string("\r\n\r\n\r\n   \r\n")}},
      {"fuzz_statistics", {"1\t2\r\n3\t4\r\n5\t6\r\n7\t8\r\n", "1\t2\t3\r\n4\t5\t6\r\n", "1,5\n2\n3\n", "x\ty\n"}},
      {"fuzz_continuous_memory",
       {ContinuousMemorySeed(false), ContinuousMemorySeed(true), ContinuousMemorySeed(false).substr(0, 200),
        ContinuousMemorySeed(true).substr(0, ContinuousMemorySeed(true).find('\n') + 1)}},
      {"fuzz_favourites", {"alpha\r\nbeta\r\n", "Zeta\r\nAlpha\r\nZeta\r\n", " spaced \r\n\r\n../evil\r\nC:\\x\\y\r\n\xE9t\xE9\n"}},
      {"fuzz_skin_gallery", {"alpha\r\nbeta\r\n", "zRPN\r\nOAKTH\r\nmissing\r\n", "\r\n\r\n  beta  \r\nbeta\r\n"}},
      {"fuzz_program_list",
       {"Maths\x1f\x1f\r\nSquare root\x1f/home/a/sqrt.t59\x1f\r\nGame\x1f/home/a/game.t58\x1f\r\n",
        "Old#C:\\Progs\\old.t59#\r\nno separator\r\n#\r\nCaf\xE9#/x/caf\xE9.t59\n"}},
      // The first byte picks the layout: 0 classic to the text file, 1 classic, 2 enhanced.
      {"fuzz_report_listing",
       {std::string(1, '\0') + "SQUARE ROOT\r\nSin#Cos#\r\n// the entry\r\nLBL A X2 R/S\r\n",
        std::string("\x02" "T\r\nA#B#C#D#E#\r\n") + std::string(150, 'w') + "\r\n// " + std::string(90, 'c') + "\r\n",
        std::string("\x01\r\n\r\n   \r\n")}},
      {"fuzz_report_register_table", {"1.5#2#-3e-5#1E99#\r\n", "0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#\r\n", "abc#\r\n#\n"}},
      // A skin's settings file, then after a NUL its cover's list.
      {"fuzz_skin_editor",
       {std::string("[Parametres]\r\nDiodes=Verts\r\nMode=AOS\r\nCouleur=255\r\n[Affichage]\r\nTop=420\r\nLeft=960\r\n") + '\0' +
            "[Cadre]\r\nInoperant=00,11,45\r\n",
        "[Parametres]\r\nCouleur=-1\r\nTop=99999999999\r\n", std::string("\0[Cadre]\r\nInoperant=9,ab,,99\r\n", 30)}},
      // A theme file, then after a NUL the program's association file.
      {"fuzz_theme",
       {std::string("[Theme]\r\nImage=Nightth\r\nFond=3813420\r\nLblCoul1=15111770\r\n[Boutons]\r\nPositAdv=R\r\n"
                    "[PC100]\r\nFont=Courier\r\nSize=12\r\nBold=Oui\r\n") + '\0' + "Dark.thm\r\ncover.bmp\r\n",
        "[Theme]\r\nFond=-5\r\n[PC100]\r\nSize=999\r\nFont=../../x\r\n", std::string("\0=\r\n#\r\n", 6)}},
      {"fuzz_aos_conventions",
       {"[Verbs]\r\nV20=X/T\r\nV32=X:T\r\nV77=GE\r\n[Synonyms]\r\nV32=X/T,X:T,XT\r\nV77=GE,X>=T\r\n",
        "[Synonyms]\r\nV20=,,,\r\nV94=+/-,CHS\r\n[Verbs]\r\nV94=CHS\r\nV94=NEG\r\n", "[Verbs]\nV45=\xE9\xE9\xE9\xE9\n[Synonyms]\nV45=" +
            std::string(60, 'Y') + "\n"}},
      // The first byte picks where the store moves; korva.ini, then after a NUL the
      // conventions file.
      {"fuzz_special_parameters",
       {std::string("\x01[Parametres]\r\nStartLst=Append\r\nPause=500\r\n[Special]\r\nTempo=250\r\nTempDir=Local\r\n") + '\0' +
            "[Verbs]\r\nV32=X:T\r\n",
        "\x02[Parametres]\r\nStartLst=\r\n[Names]\r\nSkins=\\..\\..\\Skins\r\n", std::string("\x01\0[Synonyms]\r\nV32=A,B\r\n", 23)}},
      {"fuzz_favourites_strip", {"alpha\r\nbeta\r\n", "zRPN\r\n", "beta\r\nalpha\r\nALPHA\r\n\r\n../x\r\n"}},
      {"fuzz_themes_chooser",
       {"Dark.thm\r\nLightRPN.thm\r\nwall.bmp\r\nlogo.ico\r\nAmber.THM\r\n", "zz.thm\n1.bmp\n\xE9t\xE9.thm\n.hidden.ico\n",
        "a.thm\r\n..\r\n.\r\nsub/x.thm\r\n"}},
      // The print file's folder, its name, then names typed for a new folder.
      {"fuzz_print_file_form",
       {"tapes\r\nday1.prt\r\nnew\r\n  spaced  \r\n", "\r\nkorva.lst\r\n..\r\n../out\r\n/abs\r\n.\r\n", "a/b\r\nlong.name.txt\r\nx\r\nx\r\n"}},
      {"fuzz_statistics_file",
       {"Year\tSales\r\n1978\t10\r\n1979\t12,5\r\n1980\t14\r\n", "x\t1\t2\t3\r\ny\t4\t5\t6\r\n", "1\r\n2\r\n3\r\n", "head\r\n\r\n"}},
      // Block files cut at NUL bytes: block 1, block 2 ...
      {"fuzz_register_blocks",
       {"1.5#2#3#\r\n", std::string("0#1#2#3#4#5#6#7#8#9#10#11#12#13#14#15#16#17#18#19#20#21#22#23#24#25#\r\n") + '\0' + "-1E-99#x#\r\n",
        std::string("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0" "9.9999999E99#", 52)}},
      // The first byte picks the chained file's type: .lst, .t59, .t58.
      {"fuzz_chained_program",
       {std::string(1, '\0') + "000 76 LBL\r\n001 11 A\r\n002 85 +\r\n003 01 1\r\n004 95 =\r\n005 91 R/S\r\n",
        std::string("\x01" "LBL A 1 + 2 = R/S\r\nGTO A\r\n"), std::string("\x02" "LBL A STO 01 RTN\r\n"),
        std::string("\x01" "LBL A Pgm 02 SBR A LDP 03 R/S\r\n")}},
      // The first byte picks the type: .bmp, .ico, .png, .jpg, .gif.
      {"fuzz_picture_reader",
       {std::string(1, '\0') + Bmp(4, 3), std::string(1, '\x01') + Ico(16), std::string(1, '\0') + Bmp(4, 3).substr(0, 40),
        std::string("\x02\x89PNG\r\n\x1A\n", 9) + std::string(16, '\0'), std::string("\x03\xFF\xD8\xFF\xE0", 5),
        std::string("\x04GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14)}},
      {"fuzz_keys",
       {KeyBytes("LRN LBL A x2 INV SBR LRN 3 A"), KeyBytes("LRN LBL A GTO A LRN A"),
        KeyBytes("1 / 0 = STO 0 2 R/S 2nd 2nd INV CLR"), KeyBytes("9 9 9 9 9 9 9 9 9 9 + . 5 = EE INV EE"),
        // SND (third layer, row 8 column 4) with x negative and 1E15; a typed key in alpha mode.
        KeyBytes("x0 2nd 2nd = x4 3rd = alpha 3rd 5 alpha x7 2nd lnx")}},
  };
  for (const auto& [target, inputs] : seeds) {
    const fs::path folder = out / target;
    fs::create_directories(folder);
    for (std::size_t i = 0; i < inputs.size(); ++i) WriteFile(folder / std::to_string(i), inputs[i]);
  }
  return 0;
}
