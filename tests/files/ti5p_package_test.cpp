// The .ti5p package: an export read back gives the steps, the help text and the card; a
// package is read only for its own three members, so hostile names, links and huge members
// write nothing and change nothing; a package that does not read leaves memory as it was;
// the program's companion files are replaced only when the user says so.
#include "files/ti5p_package.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/korva.h"
#include "files/program_files.h"
#include "files/program_image.h"
#include "program/program_memory.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::MakeZip;
using testing::MakeZipMemberALink;
using testing::ReadFile;
using testing::WriteFile;

const std::string kPngSignature("\x89PNG\r\n\x1A\n", 8);

// A host that draws the card as its signature followed by the texts asked for.
class CardHost : public testing::FakeHost {
 public:
  std::optional<std::string> DrawCardPicturePng(const CardPictureRequest& request) override {
    requests.push_back(request);
    std::string png = kPngSignature;
    for (const CardPictureText& t : request.texts) png += t.text + "|";
    return png;
  }
  std::vector<CardPictureRequest> requests;
};

// A five-line help file: title, the two label lines, two lines of text.
const std::string kHelp =
    "Interest\r\nN|I|PV|PMT|FV|\r\n|||CLR|\r\nEnter the known values,\r\nthen press the unknown.\r\n";

// Every member name and content of an archive, in its order.
std::vector<std::pair<std::string, std::string>> ZipMembers(const fs::path& p) {
  std::vector<std::pair<std::string, std::string>> members;
  int err = 0;
  zip_t* z = zip_open(p.c_str(), ZIP_RDONLY, &err);
  if (!z) return members;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
    std::string content(st.size, '\0');
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    if (f) {
      zip_fread(f, content.data(), st.size);
      zip_fclose(f);
    }
    members.emplace_back(st.name, content);
  }
  zip_discard(z);
  return members;
}

// Every path under a folder, relative.
std::set<std::string> Tree(const fs::path& folder) {
  std::set<std::string> paths;
  for (const auto& e : fs::recursive_directory_iterator(folder)) paths.insert(fs::relative(e.path(), folder).string());
  return paths;
}

class Ti5pPackageTest : public ::testing::Test {
 protected:
  Ti5pPackageTest() {
    k.config.DataFolder = (root / "data").string();
    k.config.TempFolder = (root / "tmp").string();
    fs::create_directories(root / "data");
    fs::create_directories(root / "tmp");
    fs::create_directories(root / "progs");
  }

  // The program in memory, with the title and key labels its help put on the face.
  void KeyIn(const std::vector<std::string>& codes) {
    ProgramImage image;
    for (const std::string& c : codes) image.steps.push_back({c, "", ""});
    ApplyProgramImage(k, image);
    k.skins.LabelPrg.Caption = "Interest";
    const char* labels[] = {"N", "I", "PV", "PMT", "FV", "", "", "", "CLR", ""};
    for (std::size_t i = 0; i < 10; ++i) k.skins.LabelEti[i].Caption = labels[i];
  }
  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (int s = 0; s <= k.program.area.UserLastStep; ++s) codes.push_back(k.program.memory.StepCodes[static_cast<std::size_t>(s)]);
    return codes;
  }
  std::string Progs(const std::string& name) const { return (root / "progs" / name).string(); }

  testing::TempFolder scratch;
  fs::path root = scratch.path();
  CardHost host;
  Korva k{host};
};

TEST_F(Ti5pPackageTest, ExportedPackageImportsBackStepsHelpAndCard) {
  WriteFile(Progs("old.hlp"), kHelp);
  KeyIn({"76", "11", "42"});
  k.files.PreviousProgramPath = Progs("old.t59");
  const std::string package = Progs("pack.ti5p");
  ASSERT_TRUE(SaveProgramFile(k, package, 0));

  const auto members = ZipMembers(package);
  ASSERT_EQ(members.size(), 4u);
  EXPECT_EQ(members[0].first, "mimetype");
  EXPECT_EQ(members[1], (std::pair<std::string, std::string>{
                            "prog00", "<state>\r\n    <calc>\r\n        <prog>\r\n76\r\n11\r\n42\r\n"
                                      "        </prog>\r\n    </calc>\r\n</state>\r\n"}));
  EXPECT_EQ(members[2].first, "help00");
  EXPECT_EQ(members[2].second,
            "<HTML>\r\n<HEAD>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n"
            "<TITLE>Interest</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<!--card Interest -->\r\n<!--card N|I|PV|PMT|FV| -->\r\n"
            "<!--card |||CLR| -->\r\n<H1>Interest</H1>\r\n<HR>\r\n<BR>\r\nEnter the known values,<BR>\r\n"
            "then press the unknown.<BR>\r\n<BR><HR>\r\n</BODY>\r\n");
  EXPECT_EQ(members[3].first, "card00");
  EXPECT_EQ(members[3].second, kPngSignature + "Interest|N|I|PV|PMT|FV||||CLR||");
  ASSERT_EQ(host.requests.size(), 1u);
  EXPECT_EQ(host.requests[0].texts[9].xTwips, 3820);
  EXPECT_EQ(host.requests[0].texts[9].yTwips, 870);
  // The page and the card stay beside the package; the help file travels with the save.
  EXPECT_EQ(ReadFile(Progs("pack.htm")), members[2].second);
  EXPECT_EQ(ReadFile(Progs("pack.png")), members[3].second);

  // Read into a fresh calculator beside which nothing of the program lies.
  fs::remove(Progs("pack.htm"));
  fs::remove(Progs("pack.png"));
  fs::remove(Progs("pack.hlp"));
  KeyIn({"91"});
  ASSERT_TRUE(OpenProgramFile(k, package));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"76", "11", "42"}));
  EXPECT_EQ(k.shell.ProgramFilePath, package);
  EXPECT_EQ(ReadFile(Progs("pack.hlp")), kHelp);
  EXPECT_EQ(ReadFile(Progs("pack.png")), members[3].second);
  EXPECT_EQ(ReadFile(Progs("pack.htm")), members[2].second);
}

TEST_F(Ti5pPackageTest, ExportWithoutHelpFileHoldsTheProgramOnly) {
  KeyIn({"76", "11"});
  k.files.PreviousProgramPath = Progs("old.t59");
  ASSERT_TRUE(ExportTi5p(k, Progs("bare.ti5p")));
  const auto members = ZipMembers(Progs("bare.ti5p"));
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].first, "mimetype");
  EXPECT_EQ(members[1].first, "prog00");
  EXPECT_TRUE(host.requests.empty());
  EXPECT_EQ(Tree(root / "progs"), (std::set<std::string>{"bare.ti5p"}));
}

TEST(Ti5pProgramEntry, WordsAreStepsOnceTheTagsAreCut) {
  struct Case {
    const char* entry;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {"<state>\r\n    <calc>\r\n        <prog>\r\n76\r\n11\r\n        </prog>\r\n    </calc>\r\n</state>\r\n", {"76", "11"}},
      {"<state>\n<calc>\n<prog>\n76 11\t42\n\n1A\n</prog>\n</calc>\n</state>", {"76", "11", "42", "1A"}},
      // A word's first two characters are the code.
      {"<prog>\n765 9\n</prog>", {"76", "9"}},
      // Tags run together: each eats the character after it.
      {"<state><calc><prog>76 11</prog></calc></state>", {"6", "11"}},
      {"", {}},
      {"<state>\r\n</state>\r\n", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> codes;
    for (const auto& s : ParseTi5pProgramEntry(c.entry).steps) codes.push_back(s.code);
    EXPECT_EQ(codes, c.codes) << c.entry;
  }
  // No more steps than user memory holds.
  std::string many;
  for (int i = 0; i < 1500; ++i) many += "11 ";
  EXPECT_EQ(ParseTi5pProgramEntry(many).steps.size(), 1000u);
}

TEST(Ti5pHelpPage, APageWithoutCardCommentsGivesTheTitleAndEmptyLabels) {
  const std::string page =
      "<html><head><title>Orbits</title></head>\n<body bgcolor=\"white\">\n<h1>Orbits</h1>\n<hr>\n"
      "<p>Press <b>A</b>&nbsp;to start</p>\nx < y\n\n</body>\n";
  EXPECT_EQ(HelpFileFromTi5pPage(page), "Orbits\r\n#####\r\n#####\r\nPress A to start\r\n");
}

class Ti5pImportTest : public Ti5pPackageTest {
 protected:
  const std::string package = Progs("pack.ti5p");
  const std::string prog = "<state>\n<calc>\n<prog>\n76\n11\n</prog>\n</calc>\n</state>\n";
  void ExpectMemoryUnchanged() { EXPECT_EQ(Codes(), (std::vector<std::string>{"91", "42"})); }
};

// Names that climb out or are absolute, links and members past their cap: nothing lands
// anywhere but the program's own companion files, and a package whose own member cannot be
// trusted is not read at all.
TEST_F(Ti5pImportTest, HostileMembersWriteNothingOutside) {
  const std::string huge(kTi5pMaxHelpBytes + 1, ' ');
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> members;
    const char* link;  // a member made a link, or null
    bool opens;
  };
  const Case cases[] = {
      {"climbing and absolute names",
       {{"prog00", prog}, {"../x", "x"}, {"/tmp/korva-ti5p-abs", "y"}, {"sub/../../z", "z"}, {"help00/../../w", "w"}, {"lnk", "/etc/passwd"}},
       "lnk", true},
      {"the program a link", {{"prog00", "/etc/passwd"}}, "prog00", false},
      {"the card a link", {{"prog00", prog}, {"card00", "/etc/passwd"}}, "card00", false},
      {"a huge help page", {{"prog00", prog}, {"help00", huge}}, nullptr, false},
      {"a huge program", {{"prog00", std::string(kTi5pMaxProgramBytes + 1, '1')}}, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* f : {"pack.png", "pack.htm", "pack.hlp"}) fs::remove(Progs(f));
    KeyIn({"91", "42"});
    MakeZip(package, c.members);
    if (c.link) MakeZipMemberALink(package, c.link);
    const std::set<std::string> before = Tree(root);
    EXPECT_EQ(OpenProgramFile(k, package), c.opens);
    if (c.opens) {
      EXPECT_EQ(Codes(), (std::vector<std::string>{"76", "11"}));
    } else {
      ExpectMemoryUnchanged();
    }
    // The package lies in root/progs: "../x" and the like would land in root.
    EXPECT_EQ(Tree(root), before);
    EXPECT_FALSE(fs::exists("/tmp/korva-ti5p-abs"));
  }
}

TEST_F(Ti5pImportTest, APackageThatDoesNotReadLeavesMemoryAsItWas) {
  MakeZip(package, {{"prog00", prog}, {"help00", "<BODY>\n"}});
  const std::string whole = ReadFile(package);
  const std::vector<std::string> corrupt = {
      "not an archive at all",
      whole.substr(0, whole.size() / 2),
      "",
  };
  for (const std::string& bytes : corrupt) {
    KeyIn({"91", "42"});
    k.shell.ProgramFilePath = Progs("old.t59");
    WriteFile(package, bytes);
    EXPECT_FALSE(OpenProgramFile(k, package));
    ExpectMemoryUnchanged();
    EXPECT_EQ(k.shell.ProgramFilePath, Progs("old.t59"));
    EXPECT_EQ(Tree(root / "progs"), (std::set<std::string>{"pack.ti5p"}));
  }
  // An archive without the program member is no package.
  MakeZip(package, {{"PROG00", prog}, {"dir/prog00", prog}, {"card00", kPngSignature}});
  EXPECT_FALSE(OpenProgramFile(k, package));
  ExpectMemoryUnchanged();
  EXPECT_EQ(Tree(root / "progs"), (std::set<std::string>{"pack.ti5p"}));
}

// The user's own companion files stay as they are, without a question; only the missing
// ones are made from the package.
TEST_F(Ti5pImportTest, ExistingCompanionFilesAreKeptWithoutAQuestion) {
  const std::string page = "<TITLE>New</TITLE>\n<BODY>\n<!--card New -->\nText<BR>\n</BODY>\n";
  MakeZip(package, {{"prog00", prog}, {"card00", kPngSignature + "new"}, {"help00", page}});
  WriteFile(Progs("pack.png"), "my card");
  WriteFile(Progs("pack.hlp"), "my help");
  KeyIn({"91", "42"});
  ASSERT_TRUE(OpenProgramFile(k, package));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"76", "11"}));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ReadFile(Progs("pack.png")), "my card");
  EXPECT_EQ(ReadFile(Progs("pack.hlp")), "my help");
  EXPECT_EQ(ReadFile(Progs("pack.htm")), page);  // the missing page is left beside the program

  // A help file that is missing is made from the page beside the program, the one kept.
  fs::remove(Progs("pack.hlp"));
  WriteFile(Progs("pack.htm"), "<TITLE>Mine</TITLE>\n<BODY>\nMy text<BR>\n</BODY>\n");
  ASSERT_TRUE(OpenProgramFile(k, package));
  EXPECT_EQ(ReadFile(Progs("pack.hlp")), "Mine\r\n#####\r\n#####\r\nMy text\r\n");
  EXPECT_TRUE(host.messages.empty());
}

// The help file made from the package is written in Windows-1252, as every help file is.
TEST_F(Ti5pImportTest, TheHelpFileMadeFromThePageIsWindows1252) {
  const std::string page =
      "<TITLE>Caf\xC3\xA9</TITLE>\n<BODY>\n<!--card Caf\xC3\xA9 -->\n\xC3\xA0 la carte<BR>\n</BODY>\n";
  MakeZip(package, {{"prog00", prog}, {"help00", page}});
  ASSERT_TRUE(OpenProgramFile(k, package));
  EXPECT_EQ(ReadFile(Progs("pack.hlp")), "Caf\xE9\r\n\xE0 la carte\r\n");
  EXPECT_EQ(k.skins.LabelPrg.Caption, "Caf\xC3\xA9");
}

}  // namespace
}  // namespace korva
