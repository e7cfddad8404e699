/*
 * Drives the skin gallery without a window: OpenSkinGallery builds a SkinGallery from the skins
 * folder and the program state in k, and the other calls change that object as clicks and keys
 * would. Combo6 holds the filtered names, thumbnails the part of them on the current page, and
 * ListIndex and SelectedIndex point into the one and the other. The favourites tests also compare
 * the list files on disk, since the menu writes them at once. Questions to the user go through the
 * fake host, which records the message and gives a prepared answer.
 */
#include "skins/skin_gallery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "skins/skin_favourites.h"
#include "skins/skin_values.h"
#include "skins_fixture.h"

namespace korva::testing {
namespace {

class SkinGalleryTest : public SkinsTest {
 protected:
  // A skin of the gallery: its lower picture is what lists it, the upper one is shown too.
  void Skin(const std::string& name) {
    // The digit before the extension tells the pictures of a skin apart: "s0242.bmp" is the lower
    // picture of skin "s024".
    WriteFile(skins / (name + "2.bmp"), Bmp(2, 3));
    WriteFile(skins / (name + "1.bmp"), Bmp(2, 1));
  }
  void Skins(int count, const std::string& prefix = "s") {
    for (int i = 0; i < count; ++i) {
      std::string n = std::to_string(i);
      // Names are padded to three digits so that name order is number order: 7 gives "s007". The
      // subtraction is unsigned, so count must stay at 1000 or below; a four-digit number would
      // wrap it round to a huge length.
      Skin(prefix + std::string(3 - n.size(), '0') + n);
    }
  }
  std::string Fav(const std::string& list = "") { return FavouritesFilePath(k, list); }
  std::vector<std::string> PageNames(const SkinGallery& g) {
    std::vector<std::string> names;
    for (const GalleryThumbnail& t : g.thumbnails) names.push_back(t.name);
    return names;
  }
};

// 25 skins at 24 a page leave one skin on page 2, the smallest case in which a step has to turn
// the page.
TEST_F(SkinGalleryTest, TwentyFiveSkinsMakeTwoPagesAndNextWrapsRound) {
  Skins(25);
  SkinGallery g = OpenSkinGallery(k);
  EXPECT_EQ(g.PageSize, 24);
  EXPECT_EQ(g.PageCount, 2);
  EXPECT_EQ(g.CurrentPage, 1);  // no current skin among them
  EXPECT_EQ(g.thumbnails.size(), 24u);
  EXPECT_EQ(g.Titre, "SKINS [25]");
  // The dot strip: 550 wide and centred; the dots at 50 and 300, the current one larger.
  EXPECT_EQ(g.CadrePages.Width, 550);
  EXPECT_EQ(g.CadrePages.Left, (13100 - 550) / 2);
  ASSERT_EQ(g.RondPage.size(), 2u);
  EXPECT_EQ(g.RondPage[0].Left, 50);
  EXPECT_EQ(g.RondPage[1].Left, 300);
  EXPECT_EQ(g.RondPage[0].Width, 150);
  EXPECT_EQ(g.RondPage[1].Width, 120);
  // Thumbnail 13 stands in the second row, second column.
  EXPECT_EQ(g.thumbnails[13].Left, 100 + 1070);
  // Rows hold 12 thumbnails and the index counts from 0, so 13 is row 1, column 1: one step of
  // 1070 across and one of 2800 down.
  EXPECT_EQ(g.thumbnails[13].Top, 1200 + 2800);

  // Index 23 is the last thumbnail of page 1, so the next step must build page 2 and start again
  // at index 0.
  SelectGalleryThumbnail(g, 23);
  EXPECT_TRUE(g.previewShown);
  NextGallerySkin(k, g);
  EXPECT_EQ(g.CurrentPage, 2);
  EXPECT_EQ(PageNames(g), std::vector<std::string>{"s024"});
  EXPECT_EQ(g.SelectedIndex, 0);
  // An open preview stays open across the page turn and follows the selection.
  EXPECT_TRUE(g.previewShown);
  EXPECT_EQ(g.RondPage[1].Width, 150);
  // Past the last skin: the first thumbnail of page 1.
  NextGallerySkin(k, g);
  EXPECT_EQ(g.CurrentPage, 1);
  EXPECT_EQ(g.SelectedIndex, 0);
  EXPECT_EQ(g.Combo6[static_cast<std::size_t>(g.ListIndex)], "s000");
  // Before the first: the last thumbnail of the last page.
  PreviousGallerySkin(k, g);
  // Page 2 holds s024 alone, so its last thumbnail has index 0 as well; ListIndex is what tells
  // the two positions apart.
  EXPECT_EQ(g.CurrentPage, 2);
  EXPECT_EQ(g.SelectedIndex, 0);
  EXPECT_EQ(g.Combo6[static_cast<std::size_t>(g.ListIndex)], "s024");
  EXPECT_EQ(g.previewLower, FileInFolder(skins.string(), "s0242.bmp"));
}

TEST_F(SkinGalleryTest, PagesFollowTheScreenHeightAndTheCurrentSkin) {
  Skins(40);
  // Names sort by number, so s030 is entry 30. At 36 a page it falls on page 1 because 30 is below
  // 36; at 24 a page it is 30 - 24 = 6 on page 2.
  k.skins.SkinName = "s030";
  k.shell.ScreenHeightMode = ScreenHeight::H680;
  SkinGallery g = OpenSkinGallery(k);
  EXPECT_EQ(g.PageSize, 36);
  EXPECT_EQ(g.PageCount, 2);
  EXPECT_EQ(g.ti58b.Top, 3205);
  // The page of the current skin, marked green, and the preview takes its pictures.
  EXPECT_EQ(g.CurrentPage, 1);
  EXPECT_TRUE(g.Cadresel.Visible);
  EXPECT_EQ(g.Cadresel.Left, g.thumbnails[30].Left);
  EXPECT_EQ(g.showsk.Left, g.thumbnails[30].Left + 405);
  EXPECT_EQ(g.showsk.Top, g.thumbnails[30].Top - 140);
  EXPECT_EQ(g.SelectedIndex, 30);
  // Opening on the current skin selects its thumbnail but leaves the preview closed.
  EXPECT_FALSE(g.previewShown);

  k.shell.ScreenHeightMode = ScreenHeight::H600;
  // The gallery is opened again after the change of height, and page size, page and preview frame
  // are all checked on the new object.
  g = OpenSkinGallery(k);
  EXPECT_EQ(g.CurrentPage, 2);  // entry 30 lies on page 2 at 24 a page
  EXPECT_EQ(g.SelectedIndex, 6);
  // Both preview pictures whole inside the shorter frame: the lower one under the upper.
  EXPECT_EQ(g.ti58b.Top, g.ti58t.Top + g.ti58t.Height);
  EXPECT_LE(g.ti58b.Top + g.ti58b.Height, g.Shape1.Top + g.Shape1.Height);
  EXPECT_GE(g.ti58t.Left, g.Shape1.Left);
  EXPECT_LE(g.ti58t.Left + g.ti58t.Width, g.Shape1.Left + g.Shape1.Width);
  // Width to height should stay 4248 to 2040. Multiplying crosswise avoids a division, and the
  // tolerance of 4248 is what one unit of rounding in the height amounts to.
  EXPECT_NEAR(g.ti58t.Width * 2040, g.ti58t.Height * 4248, 4248);  // the designed shape kept
}

TEST_F(SkinGalleryTest, TwelvePagesSpreadTheirDots) {
  // 11 full pages and one skin more make 265 skins and 12 pages.
  Skins(24 * 11 + 1);
  const SkinGallery g = OpenSkinGallery(k);
  ASSERT_EQ(g.PageCount, 12);
  EXPECT_EQ(g.RondPage[9].Left, 2300);
  // Dots step by 250 up to the eleventh (50 + 10 * 250 = 2550); the twelfth stands 300 further on.
  EXPECT_EQ(g.RondPage[10].Left, 2550);
  EXPECT_EQ(g.RondPage[11].Left, 2850);
  EXPECT_EQ(g.CadrePages.Width, 3250);
}

TEST_F(SkinGalleryTest, AnEmptyFolderIsOnePageWithoutDots) {
  // The folder itself is removed, so opening has to cope with a missing folder and not just with
  // one that has no pictures.
  fs::remove_all(skins);
  SkinGallery g = OpenSkinGallery(k);
  EXPECT_EQ(g.PageCount, 1);
  EXPECT_TRUE(g.thumbnails.empty());
  // The last index is the count less one, so an empty page gives -1; a loop up to it does not run.
  EXPECT_EQ(g.LastIndexOnPage, -1);
  EXPECT_FALSE(g.RondPage[0].Visible);
  EXPECT_EQ(g.Titre, "SKINS [0]");
  // With no thumbnail to go to, both the step and Enter must leave the gallery as it is.
  NextGallerySkin(k, g);
  GalleryKey(k, g, 13);
  EXPECT_FALSE(g.previewShown);
}

TEST_F(SkinGalleryTest, NamesAndFilters) {
  WriteFile(skins / "abc2.BMP", Bmp(2, 2));
  // The name ends at the first "2.", not at the last, so this file is listed as "x".
  WriteFile(skins / "x2.5y2.bmp", Bmp(2, 2));
  WriteFile(skins / "woodTH2.bmp", Bmp(2, 2));
  WriteFile(skins / "myRpn2.bmp", Bmp(2, 2));
  // The two literals join to "stonethrpn2.bmp", a name that carries both the theme ending and the
  // RPN ending.
  WriteFile(skins / "stoneth" "rpn2.bmp", Bmp(2, 2));
  WriteFile(skins / "Bravo2.bmp", Bmp(2, 2));
  WriteFile(skins / "beta2.bmp", Bmp(2, 2));
  WriteFile(skins / "2.bmp", Bmp(2, 2));  // no name before "2."
  WriteFile(skins / "notes.txt", "x");

  SkinGallery g = OpenSkinGallery(k);
  EXPECT_FALSE(g.Check1);
  // Theme skins and RPN skins are left out at first. The order ignores case, which puts "beta"
  // before "Bravo".
  EXPECT_EQ(g.Combo6, (std::vector<std::string>{"abc", "beta", "Bravo", "x"}));

  // The box brings back woodTH but not stonethrpn, because the entry mode filters separately and
  // is still AOS.
  SetGalleryThemeSkins(k, g, true);
  EXPECT_EQ(g.Combo6, (std::vector<std::string>{"abc", "beta", "Bravo", "woodTH", "x"}));
  ChooseGalleryLetter(k, g, "B");
  EXPECT_EQ(g.Combo6, (std::vector<std::string>{"beta", "Bravo"}));
  // A space lifts the letter filter. Without this step the RPN list below would be limited to
  // names in B.
  ChooseGalleryLetter(k, g, " ");
  SetGalleryMode(k, g, EntryMode::Rpn);
  EXPECT_EQ(g.Combo6, (std::vector<std::string>{"myRpn", "stonethrpn"}));
  SetGalleryThemeSkins(k, g, false);
  // stonethrpn must pass both filters, so clearing the box drops it even in RPN mode.
  EXPECT_EQ(g.Combo6, std::vector<std::string>{"myRpn"});
  EXPECT_EQ(g.Titre, "SKINS [1]");

  // The current skin a theme skin: the box opens ticked; RPN mode opens on the RPN option.
  k.skins.SkinName = "woodth";
  k.machine.CalcMode = EntryMode::Rpn;
  g = OpenSkinGallery(k);
  EXPECT_TRUE(g.Check1);
  EXPECT_EQ(g.Qsk, EntryMode::Rpn);
}

TEST_F(SkinGalleryTest, TheFavouritesViewListsOnlyExistingSkinsThatPass) {
  for (const char* s : {"alpha", "delta", "oakth", "zRPN"}) Skin(s);
  k.skins.SkinName = "delta";
  // Of the five names, "gone" has no pictures, oakth is a theme skin and zRPN belongs to the other
  // mode, which leaves two.
  WriteFile(fs::path(Fav()), "delta\r\ngone\r\nalpha\r\noakth\r\nzRPN\r\n");
  SkinGallery g = OpenSkinGallery(k);
  ToggleGalleryFavourites(k, g);
  EXPECT_TRUE(g.FavouritesView);
  EXPECT_EQ(g.Combo6, (std::vector<std::string>{"delta", "alpha"}));  // file order
  EXPECT_EQ(g.ListIndex, 0);
  EXPECT_EQ(g.Titre, "SKINS [2 Favoris]");
  EXPECT_TRUE(g.Image2.Visible);
  // One list in the folder: the chooser hides and no list name is kept.
  EXPECT_FALSE(g.Combo1Visible);
  EXPECT_EQ(k.skins.FavouritesListName, "");
  EXPECT_EQ(GalleryFavouritesMenuItems(g).removeCaption, "Enlever");

  // Two lists: the chooser shows them, the menu names the list.
  WriteFile(fs::path(Fav("mine")), "alpha\r\n");
  ChooseGalleryList(k, g, "mine");
  EXPECT_EQ(g.Combo6, std::vector<std::string>{"alpha"});
  EXPECT_TRUE(g.Combo1Visible);
  EXPECT_EQ(g.Combo1, (std::vector<std::string>{"korva", "mine"}));
  EXPECT_EQ(k.skins.FavouritesListName, "mine");
  const GalleryFavouritesMenu menu = GalleryFavouritesMenuItems(g);
  EXPECT_FALSE(menu.addVisible);
  EXPECT_TRUE(menu.removeVisible);
  EXPECT_EQ(menu.removeCaption, "Enlever [mine]");

  // A list that cannot be read: the first list of the folder instead.
  ChooseGalleryList(k, g, "nothere");
  EXPECT_EQ(g.Combo1Text, "korva");
  // The two names are delta and alpha, from the default list again.
  EXPECT_EQ(g.Combo6.size(), 2u);

  // Back to all skins.
  ToggleGalleryFavourites(k, g);
  EXPECT_FALSE(g.FavouritesView);
  EXPECT_FALSE(g.Combo1Visible);
  // The count is back to the skins that pass the filters: alpha and delta out of four.
  EXPECT_EQ(g.Titre, "SKINS [2]");
}

TEST_F(SkinGalleryTest, TheMenuAddsInSortedPlaceAndRemoves) {
  for (const char* s : {"alpha", "bravo", "Charlie", "delta"}) Skin(s);
  WriteFile(fs::path(Fav()), "alpha\r\nCharlie\r\ndelta\r\n");
  SkinGallery g = OpenSkinGallery(k);
  SelectGalleryThumbnail(g, 1, false);
  // Stops the test if the selection is not bravo, the one skin missing from the list; adding any
  // other would prove nothing.
  ASSERT_EQ(g.Combo6[static_cast<std::size_t>(g.ListIndex)], "bravo");
  EXPECT_TRUE(GalleryFavouritesMenuItems(g).addVisible);
  ChooseGalleryFavouritesItem(k, g, GalleryFavouritesItem::Add);
  // The place is found without regard to case: bravo goes before Charlie, although capitals come
  // first in byte order.
  EXPECT_EQ(ReadWholeFile(Fav()), "alpha\r\nbravo\r\nCharlie\r\ndelta\r\n");
  EXPECT_FALSE(g.FavouritesView);
  // Nothing is left in the temporary folder by the rewrite.
  EXPECT_TRUE(fs::is_empty(temp));

  ToggleGalleryFavourites(k, g);
  // In the favourites view the index counts along the list file, which now holds bravo at 1 and
  // Charlie at 2.
  SelectGalleryThumbnail(g, 2, false);
  ASSERT_EQ(g.Combo6[static_cast<std::size_t>(g.ListIndex)], "Charlie");
  ChooseGalleryFavouritesItem(k, g, GalleryFavouritesItem::Remove);
  EXPECT_EQ(ReadWholeFile(Fav()), "alpha\r\nbravo\r\ndelta\r\n");
  EXPECT_EQ(g.Combo6, (std::vector<std::string>{"alpha", "bravo", "delta"}));
  // The default list left with skins: no question.
  EXPECT_TRUE(host.messages.empty());
}

// No list file exists at the start. Adding from the menu creates it, which AddFavourite does only
// when asked to.
TEST_F(SkinGalleryTest, AddingFromTheGalleryCreatesAMissingList) {
  Skin("solo");
  SkinGallery g = OpenSkinGallery(k);
  SelectGalleryThumbnail(g, 0, false);
  ChooseGalleryFavouritesItem(k, g, GalleryFavouritesItem::Add);
  EXPECT_EQ(ReadWholeFile(Fav()), "solo\r\n");
}

TEST_F(SkinGalleryTest, RemovingOnAPartPageShowsThePageOfTheCurrentSkin) {
  Skins(30);
  std::string list;
  for (int i = 0; i < 30; ++i) list += (i < 10 ? "s00" : "s0") + std::to_string(i) + "\r\n";
  WriteFile(fs::path(Fav()), list);
  SkinGallery g = OpenSkinGallery(k);
  ToggleGalleryFavourites(k, g);
  // Page 2 holds entries 24 to 29, so thumbnail 3 there is entry 27.
  ClickGalleryPageDot(k, g, 2);
  SelectGalleryThumbnail(g, 3, false);
  ChooseGalleryFavouritesItem(k, g, GalleryFavouritesItem::Remove);
  // 29 names still need two pages, so the move to page 1 below does not come from page 2
  // vanishing.
  EXPECT_EQ(g.Combo6.size(), 29u);
  EXPECT_EQ(g.CurrentPage, 1);  // the current skin is not in the list
  EXPECT_EQ(g.PendingPage, 2);  // kept for a later build
}

TEST_F(SkinGalleryTest, ANamedListLeftEmptyIsOfferedForDeletion) {
  Skin("alpha");
  Skin("beta");
  // The default list needs a skin of its own, so that falling back to it after the deletion can be
  // told from showing an empty list.
  WriteFile(fs::path(Fav()), "beta\r\n");
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    // Written afresh for each answer, because the first round leaves the file empty.
    WriteFile(fs::path(Fav("mine")), "alpha\r\n");
    host.messages.clear();
    host.answers = {answer};
    SkinGallery g = OpenSkinGallery(k);
    ToggleGalleryFavourites(k, g);
    ChooseGalleryList(k, g, "mine");
    SelectGalleryThumbnail(g, 0, false);
    ChooseGalleryFavouritesItem(k, g, GalleryFavouritesItem::Remove);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "SKINS?! Supprimer la liste mine.fav ?");
    if (answer == Answer::No) {
      // The removal is written before the question is asked, so refusing leaves an empty file, not
      // the old content.
      EXPECT_EQ(ReadWholeFile(Fav("mine")), "");
      EXPECT_EQ(g.Combo1Text, "mine");
    } else {
      EXPECT_FALSE(fs::exists(Fav("mine")));
      EXPECT_EQ(g.Combo1Text, "korva");
      EXPECT_EQ(g.Combo6, std::vector<std::string>{"beta"});
      // With mine.fav gone only one list is left, and the chooser hides again.
      EXPECT_FALSE(g.Combo1Visible);
    }
  }
}

TEST_F(SkinGalleryTest, TheNewListControls) {
  Skin("alpha");
  WriteFile(fs::path(Fav()), "alpha\r\n");
  SkinGallery g = OpenSkinGallery(k);
  ToggleGalleryFavourites(k, g);
  // While the name box is open the gallery is in a state of its own: clicks on thumbnails do
  // nothing, and Enter and Escape act on the box.
  StartNewGalleryList(g);
  EXPECT_TRUE(g.Text2Place.Visible);
  EXPECT_EQ(g.Text2Place.Top, 800);
  EXPECT_EQ(g.Image3.Top, 805);
  EXPECT_EQ(g.Image4.Top, 805);
  EXPECT_FALSE(g.Image2.Visible);
  // Clicks on thumbnails are ignored meanwhile.
  SelectGalleryThumbnail(g, 0);
  EXPECT_FALSE(g.previewShown);
  CancelNewGalleryList(g);
  EXPECT_FALSE(g.Text2Place.Visible);
  EXPECT_TRUE(g.Image2.Visible);

  // Enter confirms: the new list is shown, empty, without the question.
  StartNewGalleryList(g);
  g.Text2 = "extra";
  GalleryKey(k, g, 13);
  // An empty string means that the file exists with no content; a file that was never created
  // would compare unequal.
  EXPECT_EQ(ReadWholeFile(Fav("extra")), "");
  EXPECT_EQ(g.Combo1Text, "extra");
  EXPECT_TRUE(g.Combo6.empty());
  EXPECT_TRUE(g.Combo1Visible);
  // An empty list raises the question only after a removal, not when it has just been created.
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(g.Text2Place.Visible);

  // A name that exists creates nothing and does not switch; one that cannot be a file
  // neither.
  ChooseGalleryList(k, g, "korva");
  for (const char* name : {"extra", "../evil"}) {
    StartNewGalleryList(g);
    g.Text2 = name;
    ConfirmNewGalleryList(k, g);
    EXPECT_EQ(g.Combo1Text, "korva") << name;
  }
  // From the data folder "../evil" would land one level up, so that is where a stray file is
  // looked for.
  EXPECT_FALSE(fs::exists(data.parent_path() / "evil.fav"));
  // Escape cancels while the name box shows.
  StartNewGalleryList(g);
  GalleryKey(k, g, 27);
  EXPECT_FALSE(g.Text2Place.Visible);
  EXPECT_FALSE(g.closed);
}

TEST_F(SkinGalleryTest, ChooseEditAndEscape) {
  Skin("alpha");
  Skin("beta");
  // Set so that choosing a skin can be seen to clear it at the end.
  k.skins.ColoursFromIni = true;
  SkinGallery g = OpenSkinGallery(k);
  GalleryKey(k, g, 13);  // Enter with no preview: previews the selected thumbnail
  EXPECT_TRUE(g.previewShown);
  // 39 is the right arrow key; with the preview open it moves on to the next skin.
  GalleryKey(k, g, 39);
  EXPECT_EQ(g.SelectedIndex, 1);
  ChildForm during = ChildForm::None;
  // The hook runs while the editor is showing, the one moment at which the form set for it can be
  // observed.
  host.onShowSkinEditor = [&](const std::string&, const std::string&, const std::string&) {
    during = k.shell.menus.OpenChildForm;
  };
  const ChildForm before = k.shell.menus.OpenChildForm;
  EditGallerySkin(k, g);
  EXPECT_EQ(host.skinEditorsShown, std::vector<std::string>{"beta"});
  EXPECT_EQ(during, ChildForm::ParmskOverSkins);
  // The previous form is put back once the editor returns, and the gallery stays open behind it.
  EXPECT_EQ(k.shell.menus.OpenChildForm, before);
  EXPECT_FALSE(g.closed);
  // Escape works in two steps: the first closes the preview, the second closes the gallery.
  GalleryKey(k, g, 27);
  EXPECT_FALSE(g.previewShown);
  EXPECT_FALSE(g.closed);
  GalleryKey(k, g, 27);
  EXPECT_TRUE(g.closed);
  // Closing without choosing leaves no value, which differs from an empty string, the choice of
  // the built-in skin.
  EXPECT_FALSE(g.choice);

  g = OpenSkinGallery(k);
  SelectGalleryThumbnail(g, 1);
  // The same key that opens a preview chooses the skin once the preview is open.
  GalleryKey(k, g, 13);
  EXPECT_TRUE(g.closed);
  EXPECT_EQ(g.choice, "beta");
  EXPECT_FALSE(k.skins.ColoursFromIni);

  g = OpenSkinGallery(k);
  ChooseGalleryThumbnail(k, g, 0);
  EXPECT_EQ(g.choice, "alpha");
}

TEST_F(SkinGalleryTest, ResetGoesToTheDefaultSkinOfTheMode) {
  Skin("wood");
  struct Case {
    EntryMode mode;
    const char* setting;  // [Apparence] DefaultSkinAOS or DefaultSkinRPN
    const char* choice;
    const char* skinName;
  };
  // " wood " is trimmed and names a skin that exists; "Classic" has no pictures here, so the
  // choice is empty and the built-in skin follows. SkinName takes the built-in name of the mode in
  // all three cases.
  const Case cases[] = {
      {EntryMode::Aos, " wood ", "wood", "ti58"},
      {EntryMode::Aos, "Classic", "", "ti58"},
      {EntryMode::Rpn, "", "", "ti58rpn"},
  };
  for (const Case& c : cases) {
    const std::string key = c.mode == EntryMode::Rpn ? "DefaultSkinRPN" : "DefaultSkinAOS";
    WriteFile(data / "korva.ini", "[Apparence]\r\n" + key + "=" + c.setting + "\r\n");
    // The cases share k, so whatever a reset changes is put back to a known value before the next
    // one.
    k.machine.CalcMode = EntryMode::Aos;
    k.skins.Qsk[0].Selected = true;
    k.skins.Qsk[1].Selected = false;
    k.skins.SkinName = "wood";
    k.skins.CardLabelsOnCalculator = true;
    SkinGallery g = OpenSkinGallery(k);
    SetGalleryMode(k, g, c.mode);
    ResetGallerySkin(k, g);
    EXPECT_TRUE(g.closed);
    EXPECT_EQ(g.choice, c.choice) << c.setting;
    EXPECT_EQ(k.skins.SkinName, c.skinName);
    // The mode picked in the gallery reaches the calculator here: each case starts in AOS and the
    // RPN case must end in RPN.
    EXPECT_EQ(k.machine.CalcMode, c.mode);
    EXPECT_EQ(k.skins.Qsk[1].Selected, c.mode == EntryMode::Rpn);
    EXPECT_FALSE(k.skins.CardLabelsOnCalculator);
    EXPECT_EQ(k.skins.glyphs.DigitSetName, "Red");
  }
}

TEST_F(SkinGalleryTest, ShowSkinGalleryHandsBackTheHostsChoice) {
  ChildForm during = ChildForm::None;
  host.onShowSkinGallery = [&]() -> std::optional<std::string> {
    during = k.shell.menus.OpenChildForm;
    return "wood";
  };
  EXPECT_EQ(ShowSkinGallery(k), "wood");
  EXPECT_EQ(during, ChildForm::Skins);
  // The form is set only while the gallery is showing and is cleared afterwards.
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::None);
  EXPECT_EQ(host.skinGalleriesShown, 1);
  EXPECT_FALSE(k.notBuilt.Called("ShowSkinGallery"));
  // With the hook gone the fake host makes no choice, and that must come back as no value, not as
  // an empty name.
  host.onShowSkinGallery = nullptr;
  EXPECT_EQ(ShowSkinGallery(k), std::nullopt);
}

}  // namespace
}  // namespace korva::testing
