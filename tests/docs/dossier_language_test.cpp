// The language files we ship give the documentation window its texts in their language,
// each on its own line, in place of the built-in captions.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "config/config_fixture.h"
#include "docs/dossier.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// Copies a language file from the source tree's resources into the fixture's program folder, so
// the test reads real shipped texts and not made-up lines.
class ShippedDossierCaptions : public testing::ConfigTest {
 protected:
  DossierCaptions Captions(const std::string& code) {
    const std::string name = "korva" + code + ".lan";
    // Without overwrite_existing, copy_file throws when a file of that name is already in the
    // program folder.
    fs::copy_file(fs::path(KORVA_SOURCE_DIR) / "resources" / name, program / name, fs::copy_options::overwrite_existing);
    k.config.LanguageCode = code;
    return OpenDossier(k).Captions;
  }
};

// Label1 and Label6 are checked separately although they carry the same text, since they are two
// fields of the captions.
TEST_F(ShippedDossierCaptions, EnglishAndFrenchFilesGiveEveryCaption) {
  const DossierCaptions en = Captions("EN");
  EXPECT_EQ(en.Titre, "Documentation");
  EXPECT_EQ(en.Label1, "Printer :");
  EXPECT_EQ(en.Label6, "Printer :");
  EXPECT_EQ(en.Command1, "Print");
  EXPECT_EQ(en.Option1, (std::array<std::string, 3>{"Classic version", "Enhanced version", "Program sheet"}));
  EXPECT_EQ(en.Label4, "Library :");
  EXPECT_EQ(en.Label2, "Programmer :");
  EXPECT_EQ(en.Label3, "Date :");
  EXPECT_EQ(en.Label5, "Partitioning :");

  const DossierCaptions fr = Captions("FR");
  EXPECT_EQ(fr.Label1, "Imprimante :");
  EXPECT_EQ(fr.Label6, "Imprimante :");
  EXPECT_EQ(fr.Command1, "Imprimer");
  // The literal is split before the final "e" because a hex escape takes in every hex digit after
  // it: "\xA9e" would be read as one oversized character.
  EXPECT_EQ(fr.Option1,
            (std::array<std::string, 3>{"Version classique", "Version am\xC3\xA9lior\xC3\xA9" "e", "Fiche programme"}));
  EXPECT_EQ(fr.Label4, "Module :");
  EXPECT_EQ(fr.Label2, "Programmeur :");
  EXPECT_EQ(fr.Label5, "Partitionnement :");
}

}  // namespace
}  // namespace korva
