// The ini engine on files as users and the old program leave them.
#include "config/ini_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "config_fixture.h"

namespace korva::testing {
namespace {

// A settings file as the Windows program wrote it: Windows-1252, CRLF, a comment, blank
// lines, a key with blanks around "=", an accented key ("LRNétendu", é = 0xE9).
const std::string kOldIni =
    "; Korva settings\r\n"
    "[Special]\r\n"
    "TempDir=Local\r\n"
    "Tempo = 300 \r\n"
    "\r\n"
    "[Parametres]\r\n"
    "Pause=500\r\n"
    "LRN\xE9tendu=Oui\r\n"
    "; keep me\r\n"
    "Mode=RPN\r\n"
    "\r\n"
    "[PC100]\r\n"
    "Size=9,75\r\n";

// Ini() only names the path. Several tests count on no file being there at their start and let
// WriteIniValue create it.
class IniFileTest : public ConfigTest {
 protected:
  std::string Ini() const { return (data / "korva.ini").string(); }
};

// The lookups are made in UTF-8 while the file holds the single byte 0xE9, so they match only if
// names are brought to one encoding before they are compared. Folding case must then reach past
// ASCII, since "lrnÉTENDU" has to find "LRNétendu".
TEST_F(IniFileTest, ReadsWithoutRegardToLetterCaseAndTrims) {
  WriteFile(Ini(), kOldIni);
  EXPECT_EQ(ReadIniValue(Ini(), "parametres", "PAUSE"), "500");
  EXPECT_EQ(ReadIniValue(Ini(), "Special", "Tempo"), "300");
  EXPECT_EQ(ReadIniValue(Ini(), "PC100", "Size"), "9,75");
  EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "LRNétendu"), "Oui");
  EXPECT_EQ(ReadIniValue(Ini(), "PARAMETRES", "lrnÉTENDU"), "Oui");
  // A missing key, a missing section and a missing file give the same nullopt. A key that is there
  // with nothing after "=" gives "" instead, so callers can tell the two apart.
  EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "Absent"), std::nullopt);
  EXPECT_EQ(ReadIniValue(Ini(), "Absent", "Pause"), std::nullopt);
  EXPECT_EQ(ReadIniValue((data / "none.ini").string(), "Parametres", "Pause"), std::nullopt);
  // A key of one section is not found under another.
  EXPECT_EQ(ReadIniValue(Ini(), "Special", "Pause"), std::nullopt);
}

// This file ends its lines with a bare LF, and the section that is added follows suit: its blank
// line, header and key carry no CR, although a newly created file gets CRLF.
TEST_F(IniFileTest, AccentedKeyInUtf8FileMatchesToo) {
  WriteFile(Ini(), "[Parametres]\nLRNétendu=Oui\nDépart=12\n");
  EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "LRNÉtendu"), "Oui");
  EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "DÉPART"), "12");
  // A new accented key stays UTF-8, so the file stays one encoding.
  ASSERT_TRUE(WriteIniValue(Ini(), "Trace", "Détail", "Non"));
  EXPECT_EQ(ReadFile(Ini()), "[Parametres]\nLRNétendu=Oui\nDépart=12\n\n[Trace]\nDétail=Non\n");
}

TEST_F(IniFileTest, ChangingOneKeyKeepsEveryOtherByte) {
  WriteFile(Ini(), kOldIni);
  // The section and key are asked for in other letter case, yet the file keeps its own spelling:
  // only "500" changes, not "Pause" or the header.
  ASSERT_TRUE(WriteIniValue(Ini(), "PARAMETRES", "pause", "750"));
  std::string expected = kOldIni;
  expected.replace(expected.find("Pause=500"), 9, "Pause=750");
  EXPECT_EQ(ReadFile(Ini()), expected);

  // What stands before the value (the key's spelling, blanks around "=") is kept.
  ASSERT_TRUE(WriteIniValue(Ini(), "Special", "TEMPO", "400"));
  // The blank after the old value belongs to the part that is replaced: the 12 characters "Tempo =
  // 300 " become the 11 of "Tempo = 400". The expected text still carries Pause=750, so both
  // writes are checked together.
  expected.replace(expected.find("Tempo = 300 "), 12, "Tempo = 400");
  EXPECT_EQ(ReadFile(Ini()), expected);
}

TEST_F(IniFileTest, NewKeyGoesAfterTheLastKeyOfItsSectionAndNewSectionAtTheEnd) {
  WriteFile(Ini(), kOldIni);
  ASSERT_TRUE(WriteIniValue(Ini(), "Special", "Extra", "1"));
  ASSERT_TRUE(WriteIniValue(Ini(), "Parametres", "Calc", "59"));
  ASSERT_TRUE(WriteIniValue(Ini(), "Trace", "Départ", "5"));
  std::string expected = kOldIni;
  // Stepping 2 past the match lands after the CRLF that ends the Tempo line and before the blank
  // line. Extra thus joins the keys of [Special], and the blank line still parts the two sections.
  expected.insert(expected.find("\r\n\r\n[Parametres]") + 2, "Extra=1\r\n");
  // "Mode=RPN" and its CRLF are 10 characters, so Calc goes right below the last key and above the
  // blank line. The comment "; keep me" further up does not end the section.
  expected.insert(expected.find("Mode=RPN\r\n") + 10, "Calc=59\r\n");
  expected += "\r\n[Trace]\r\nD\xE9part=5\r\n";  // Windows-1252, like the rest of the file
  EXPECT_EQ(ReadFile(Ini()), expected);
}

TEST_F(IniFileTest, NewFileIsWindows1252AndLastLineWithoutNewlineIsEnded) {
  ASSERT_TRUE(WriteIniValue(Ini(), "Parametres", "LRNétendu", "Oui"));
  EXPECT_EQ(ReadFile(Ini()), "[Parametres]\r\nLRN\xE9tendu=Oui\r\n");

  // Raw Windows-1252 bytes from a caller are taken as such, never mixed into UTF-8.
  ASSERT_TRUE(WriteIniValue(Ini(), "Parametres", "Langue", "caf\xE9"));
  EXPECT_EQ(ReadFile(Ini()), "[Parametres]\r\nLRN\xE9tendu=Oui\r\nLangue=caf\xE9\r\n");
  EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "Langue"), "café");

  // The last line lacks its newline. Without one being added first, the new key would be glued to
  // the old value as "x=1y=2"; the ending added is LF, as on the file's first line.
  WriteFile(Ini(), "[A]\nx=1");
  ASSERT_TRUE(WriteIniValue(Ini(), "A", "y", "2"));
  EXPECT_EQ(ReadFile(Ini()), "[A]\nx=1\ny=2\n");
}

TEST_F(IniFileTest, CharacterOutsideWindows1252MovesTheWholeFileToUtf8) {
  WriteFile(Ini(), kOldIni);
  // Ω has no Windows-1252 byte. A file holds one encoding, so the accents already in it must be
  // converted along with the new line, while the CRLF line ends stay.
  ASSERT_TRUE(WriteIniValue(Ini(), "Apparence", "Theme", "Ω-blue"));
  const std::string bytes = ReadFile(Ini());
  EXPECT_NE(bytes.find("LRNétendu=Oui\r\n"), std::string::npos);  // now UTF-8, same text
  EXPECT_EQ(ReadIniValue(Ini(), "Apparence", "Theme"), "Ω-blue");
  EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "LRNétendu"), "Oui");
}

// "Ã©" is C3 A9 in Windows-1252, which is also UTF-8 for "é"; "É™" is C9 99, one other letter;
// "ï»¿" is EF BB BF, the UTF-8 byte-order mark. A reader that guesses the encoding from the bytes
// would return other text, so the writer has to leave a file that can be read in one way only.
TEST_F(IniFileTest, WhatIsWrittenReadsBackWhateverItsWindows1252BytesLookLike) {
  // Each value's Windows-1252 bytes are valid UTF-8 of other characters.
  for (const std::string value : {"CAFÉ™", "Ã©", "ï»¿start"}) {
    // Each value starts without a file, so that the choice of encoding for a new file is tested
    // each time and not inherited from the previous value.
    fs::remove(Ini());
    ASSERT_TRUE(WriteIniValue(Ini(), "Parametres", "Text", value));
    EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "Text"), value) << value;
    // A second accented value makes the file be read, changed and written once more. Had the first
    // text been taken in the wrong encoding, this round would fix the mistake in the file.
    ASSERT_TRUE(WriteIniValue(Ini(), "Parametres", "Other", "é"));
    EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "Text"), value) << value;
    EXPECT_EQ(ReadIniSection(Ini(), "Parametres").front().second, value) << value;
  }
  // Removing a file's only byte that is not UTF-8 leaves the other accents as they were.
  WriteFile(Ini(), "[S]\r\nName=\xC3\xA9\r\nJunk=\xFF\r\n");
  // 0xFF never occurs in UTF-8, so this one byte makes the whole file Windows-1252 and C3 A9 reads
  // as two characters.
  ASSERT_EQ(ReadIniValue(Ini(), "S", "Name"), "Ã©");
  // With Junk gone, the bytes C3 A9 left as they were would pass for UTF-8 and Name would turn
  // into "é". The delete must therefore keep the text, even where that means other bytes.
  ASSERT_TRUE(DeleteIniKey(Ini(), "S", "Junk"));
  EXPECT_EQ(ReadIniValue(Ini(), "S", "Name"), "Ã©");
  ASSERT_TRUE(WriteIniValue(Ini(), "S", "Junk", "\xFF"));  // raw Windows-1252: ÿ
  EXPECT_EQ(ReadIniValue(Ini(), "S", "Junk"), "ÿ");
  EXPECT_EQ(ReadIniValue(Ini(), "S", "Name"), "Ã©");
}

TEST_F(IniFileTest, RawWindows1252NamesFindWhatTheyWrote) {
  const std::string raw = "\xE9t\xE9";  // "été" in Windows-1252 bytes
  ASSERT_TRUE(WriteIniValue(Ini(), raw, raw, "1"));
  EXPECT_EQ(ReadIniValue(Ini(), raw, raw), "1");
  EXPECT_EQ(ReadIniValue(Ini(), "ÉTÉ", "été"), "1");
  // The same raw names go straight to a parsed document, without the file functions, so the
  // conversion of names has to hold at this level too, for Get as for DeleteKey.
  IniDocument doc = IniDocument::Parse(ReadFile(Ini()));
  EXPECT_EQ(doc.Get(raw, raw), "1");
  EXPECT_TRUE(doc.DeleteKey(raw, raw));
}

TEST_F(IniFileTest, ValuesAreNeverCutAndEmptyValuesKeepTheKey) {
  const std::string longValue(300, 'x');
  ASSERT_TRUE(WriteIniValue(Ini(), "Modules", "Repertoire", longValue));
  EXPECT_EQ(ReadIniValue(Ini(), "Modules", "Repertoire"), longValue);
  ASSERT_TRUE(WriteIniValue(Ini(), "Modules", "Repertoire", ""));
  // An empty value comes back as "" and not as nullopt: writing it does not delete the key.
  EXPECT_EQ(ReadIniValue(Ini(), "Modules", "Repertoire"), "");
  EXPECT_NE(ReadFile(Ini()).find("Repertoire=\r\n"), std::string::npos);
}

TEST_F(IniFileTest, OnePairOfEnclosingQuotesIsNotPartOfTheValue) {
  // Quotes go only as a pair that encloses the whole value, and only once. B has an opening quote
  // alone and keeps it, C does not start with one and stays whole, and D="""" around q loses the
  // outer pair and reads "q" with the inner quotes left.
  WriteFile(Ini(), "[PC100]\r\nFont=\"Times New Roman\"\r\nA=\"\"\r\nB=\"x\r\nC=x\"y\"\r\nD=\"\"q\"\"\r\n");
  struct Case {
    std::string key, value;
  };
  const std::vector<Case> cases = {
      {"Font", "Times New Roman"}, {"A", ""}, {"B", "\"x"}, {"C", "x\"y\""}, {"D", "\"q\""}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReadIniValue(Ini(), "PC100", c.key), c.value) << c.key;
    EXPECT_EQ(ReadIniSection(Ini(), "PC100").size(), cases.size());
  }
  // What is written reads back, quotes and all.
  for (const std::string v : {"\"quoted\"", "\"", "\"\"", "plain \"inner\" text"}) {
    // Since reading takes one enclosing pair away, the value "quoted" with its own quotes must be
    // stored so that it survives that. Font replaces an existing value and New/Key is added on the
    // first round, so both ways of writing are covered.
    ASSERT_TRUE(WriteIniValue(Ini(), "PC100", "Font", v));
    EXPECT_EQ(ReadIniValue(Ini(), "PC100", "Font"), v);
    ASSERT_TRUE(WriteIniValue(Ini(), "New", "Key", v));
    EXPECT_EQ(ReadIniValue(Ini(), "New", "Key"), v);
  }
}

TEST_F(IniFileTest, AValueCannotAddLinesAndBadNamesAreRefused) {
  WriteFile(Ini(), kOldIni);
  // Each CR and each LF turns into one blank, hence the two blanks at each former line break. The
  // text that looked like a header and a key stays inside Mode, and the real TempDir is still
  // "Local".
  ASSERT_TRUE(WriteIniValue(Ini(), "Parametres", "Mode", "AOS\r\n[Special]\r\nTempDir=Windows"));
  EXPECT_EQ(ReadIniValue(Ini(), "Special", "TempDir"), "Local");
  EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "Mode"), "AOS  [Special]  TempDir=Windows");

  const std::string before = ReadFile(Ini());
  // Refused are names that would read back as something else: "=" would end the key early, a
  // leading "[" or ";" would make the line a header or a comment, "]" would close the header too
  // soon. Blank names and names with control characters are refused as well.
  EXPECT_FALSE(WriteIniValue(Ini(), "Parametres", "a=b", "1"));
  EXPECT_FALSE(WriteIniValue(Ini(), "Parametres", "[x", "1"));
  EXPECT_FALSE(WriteIniValue(Ini(), "Parametres", ";x", "1"));
  EXPECT_FALSE(WriteIniValue(Ini(), "Parametres", "  ", "1"));
  EXPECT_FALSE(WriteIniValue(Ini(), "Para]metres", "x", "1"));
  EXPECT_FALSE(WriteIniValue(Ini(), "Para\nmetres", "x", "1"));
  // The length is given because a plain C string would end at the NUL, and the name tested would
  // be just "Para", which is a valid one.
  EXPECT_FALSE(WriteIniValue(Ini(), std::string("Para\0metres", 10), "x", "1"));
  EXPECT_FALSE(WriteIniValue(Ini(), "Parametres", std::string("a\0b", 3), "1"));
  EXPECT_FALSE(WriteIniValue(Ini(), "Parametres", "a\x1B", "1"));
  // A refusal returns false before anything reaches the disk. Values are cleaned and stored, names
  // are not: a changed name would be another key.
  EXPECT_EQ(ReadFile(Ini()), before);

  // Control characters but tab are dropped from a value: the file stays text and every
  // later read and write works.
  ASSERT_TRUE(WriteIniValue(Ini(), "Parametres", "Editeur", std::string("a\0b\x01\tc\x7F", 7)));
  EXPECT_EQ(ReadFile(Ini()).find('\0'), std::string::npos);
  EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "Editeur"), "ab\tc");
  ASSERT_TRUE(WriteIniValue(Ini(), "Parametres", "Pause", "750"));
  EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "Pause"), "750");
}

TEST_F(IniFileTest, FirstSectionAndFirstKeyOfANameWin) {
  WriteFile(Ini(), "[A]\nx=1\nx=2\n[B]\nx=3\n[a]\nx=4\ny=5\n");
  EXPECT_EQ(ReadIniValue(Ini(), "A", "x"), "1");
  // y stands only in the second section named a. Sections of one name are not merged, so it is not
  // found, and the write below changes the first x of the first section, the one a read would
  // return.
  EXPECT_EQ(ReadIniValue(Ini(), "A", "y"), std::nullopt);
  ASSERT_TRUE(WriteIniValue(Ini(), "a", "X", "9"));
  EXPECT_EQ(ReadFile(Ini()), "[A]\nx=9\nx=2\n[B]\nx=3\n[a]\nx=4\ny=5\n");
}

// Many keys read in one pass find what each key read alone finds: in the first section of
// the name, the first key of each name, whatever the letter case, the encoding or the
// order the keys are asked in, a key asked twice included.
TEST_F(IniFileTest, ManyKeysReadTogetherAsEachAlone) {
  // Between them the files cover Windows-1252 with CRLF, doubled keys and sections, UTF-8 behind a
  // byte-order mark with blanks around a value, a section without keys, and a text that ends in a
  // NUL. The last needs its length of 22 spelt out to keep that NUL.
  const std::string files[] = {
      kOldIni,
      "[A]\nx=1\nx=2\n[B]\nx=3\n[a]\nx=4\ny=5\n",
      "\xEF\xBB\xBF[Parametres]\nLRNétendu=Oui\nDépart=12\nPause= 7 \n",
      "[Parametres]\r\n[Special]\r\nPause=1\r\n",
      std::string("[Parametres]\nPause=1\n\0", 22),
  };
  const std::vector<std::string> keys = {"Pause", "x", "LRNÉTENDU", "y", "Mode", "pause", "Départ", "Absent", "X"};
  for (const std::string& file : files) {
    WriteFile(Ini(), file);
    for (const char* section : {"Parametres", "a", "B", "Special", "PC100", "None"}) {
      SCOPED_TRACE(file + " / " + section);
      const auto together = ReadIniValues(Ini(), section, keys);
      // Results come back one for each key, in the order asked, with nullopt for those not found.
      // This is an ASSERT because the loop below indexes by key.
      ASSERT_EQ(together.size(), keys.size());
      for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(together[i], ReadIniValue(Ini(), section, keys[i])) << keys[i];
    }
  }
}

TEST_F(IniFileTest, WritingTheSameValueLeavesTheFileAlone) {
  WriteFile(Ini(), kOldIni);
  struct stat before {};
  ASSERT_EQ(::stat(Ini().c_str(), &before), 0);
  ASSERT_TRUE(WriteIniValue(Ini(), "Parametres", "Pause", "500"));
  struct stat after {};
  ASSERT_EQ(::stat(Ini().c_str(), &after), 0);
  // A write that changes something puts a new file in place, which gets another inode. The same
  // inode here means that step was skipped.
  EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(IniFileTest, WriteIsWholeAndKeepsPermissionsAndLeavesNoTemporaryFile) {
  WriteFile(Ini(), kOldIni);
  fs::permissions(Ini(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                  fs::perm_options::replace);
  struct stat before {};
  ASSERT_EQ(::stat(Ini().c_str(), &before), 0);
  ASSERT_TRUE(WriteIniValue(Ini(), "Parametres", "Pause", "600"));
  struct stat after {};
  ASSERT_EQ(::stat(Ini().c_str(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino);  // a new file took the old one's place
  // The mask drops the file type bits from st_mode. 0640 is neither the 0600 that mkstemp gives
  // nor the 0644 usual under umask 022, so the mode must have been carried over from the old file.
  EXPECT_EQ(after.st_mode & 0777, 0640u);
  int files = 0;
  for (const auto& e : fs::directory_iterator(data)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

TEST_F(IniFileTest, FileNameInOtherLetterCaseIsTheSameFile) {
  WriteFile(data / "KORVA.INI", "[Parametres]\r\nPause=42\r\n");
  EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "Pause"), "42");
  ASSERT_TRUE(WriteIniValue(Ini(), "Parametres", "Pause", "43"));
  // On a file system that tells letter case apart, writing to the name as given would leave two
  // settings files side by side. The write has to go to the file the read found.
  EXPECT_FALSE(fs::exists(data / "korva.ini"));
  EXPECT_EQ(ReadFile(data / "KORVA.INI"), "[Parametres]\r\nPause=43\r\n");
}

TEST_F(IniFileTest, BinaryAndUnreadableFilesReadEmptyAndAreNeverWritten) {
  const std::string picture = std::string("BM\0\0[Parametres]\nPause=1\n", 26);
  WriteFile(data / "picture.ini", picture);
  EXPECT_EQ(ReadIniValue((data / "picture.ini").string(), "Parametres", "Pause"), std::nullopt);
  EXPECT_FALSE(WriteIniValue((data / "picture.ini").string(), "Parametres", "Pause", "2"));
  EXPECT_EQ(ReadFile(data / "picture.ini"), picture);

  // Text that is neither sensible UTF-8 nor ini lines: no crash, nothing found.
  std::string noise;
  // The noise starts at 1 and so holds no NUL: it is not turned away like the picture above but
  // has to get through the decoding and the line parser.
  for (int i = 1; i < 256; ++i) noise += static_cast<char>(i);
  WriteFile(data / "noise.ini", noise + noise);
  EXPECT_EQ(ReadIniValue((data / "noise.ini").string(), "A", "B"), std::nullopt);

  // A folder is no ini file either.
  fs::create_directories(data / "folder.ini");
  EXPECT_EQ(ReadIniValue((data / "folder.ini").string(), "A", "B"), std::nullopt);
  EXPECT_FALSE(WriteIniValue((data / "folder.ini").string(), "A", "B", "1"));

  if (::geteuid() != 0) {  // root reads whatever the permissions say
    WriteFile(Ini(), kOldIni);
    fs::permissions(Ini(), fs::perms::none, fs::perm_options::replace);
    EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "Pause"), std::nullopt);
    // Replacing a file by renaming needs rights on the folder only, so the system itself would let
    // an unreadable file be overwritten. The write must refuse, since it cannot know which
    // settings it would lose.
    EXPECT_FALSE(WriteIniValue(Ini(), "Parametres", "Pause", "1"));
    // Read permission is given back just so the test can compare the bytes.
    fs::permissions(Ini(), fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_EQ(ReadFile(Ini()), kOldIni);
  }
}

TEST_F(IniFileTest, DeletesAndListsSectionsAndKeys) {
  WriteFile(Ini(), kOldIni);
  // Names come in file order and in the file's spelling. The parentheses keep the commas inside
  // the braces from splitting the macro's arguments.
  EXPECT_EQ(ReadIniSectionNames(Ini()), (std::vector<std::string>{"Special", "Parametres", "PC100"}));
  const auto entries = ReadIniSection(Ini(), "parametres");
  // Pause, LRNétendu and Mode count; the comment line between them is no entry. Keys are given in
  // UTF-8 although the file holds 0xE9.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"LRNétendu", "Oui"}));

  ASSERT_TRUE(DeleteIniKey(Ini(), "Parametres", "mode"));
  EXPECT_EQ(ReadIniValue(Ini(), "Parametres", "Mode"), std::nullopt);
  ASSERT_TRUE(DeleteIniSection(Ini(), "SPECIAL"));
  // Deleting [Special] takes its header, its keys and the blank line below them. The first comment
  // stands above the header and stays, as do "; keep me" and the blank line after the deleted
  // Mode.
  EXPECT_EQ(ReadFile(Ini()),
            "; Korva settings\r\n[Parametres]\r\nPause=500\r\nLRN\xE9tendu=Oui\r\n; keep me\r\n\r\n"
            "[PC100]\r\nSize=9,75\r\n");
}

}  // namespace
}  // namespace korva::testing
