/*
 * Runs the skin gallery's model: it lists skin names, cuts them into pages of thumbnails, and
 * handles selecting, previewing, choosing and keeping favourites. Data flows one way: a listing
 * function fills Combo6 with the names that pass the filters, BuildGalleryPages derives the page
 * count and current page from it, and ShowGalleryPage makes one page's thumbnails. A changed
 * filter therefore needs a new listing first and new pages second. ListIndex counts through the
 * whole of Combo6, while SelectedIndex counts within the page on show. Choosing a skin only
 * records its name in choice and sets closed.
 */
#include "skins/skin_gallery.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "machine/child_windows.h"
#include "machine/entry_mode.h"
#include "skins/skin_editor.h"
#include "skins/skin_favourites.h"
#include "skins/skin_loader.h"
#include "skins/skin_values.h"

namespace korva {
namespace {

// Language lines of the gallery's texts.
constexpr int kDeleteListLine = 44;
constexpr int kSkinLabelLine = 65;
constexpr int kAddLine = 97;
constexpr int kRemoveLine = 98;
constexpr int kTitleLine = 99;
constexpr int kFavouritesWordLine = 100;
constexpr int kThemeSkinsLine = 102;

// Page dots: 120 twips, the current one 150, in a strip centred on the window.
constexpr int kDotSize = 120;
constexpr int kDotTop = 80;
constexpr int kCurrentDotSize = 150;
constexpr int kCurrentDotTop = 65;
constexpr int kPreviewButtonSize = 285;

// The built-in skins the reset falls back to when SkinName is named after them.
constexpr std::string_view kBuiltInAosName = "ti58";
constexpr std::string_view kBuiltInRpnName = "ti58rpn";
constexpr std::string_view kClassicSkin = "Classic";

// The size is compared first because substr would otherwise be given a start beyond the end of a
// short name.
bool EndsWithNoCase(std::string_view name, std::string_view end) {
  return name.size() >= end.size() && UpperAscii(name.substr(name.size() - end.size())) == UpperAscii(end);
}

// A skin belongs to exactly one mode: "ti58rpn" passes only while Qsk is Rpn, and "ti58" only
// while it is not.
bool PassesMode(const SkinGallery& g, std::string_view name) {
  return IsRpnSkinName(name) == (g.Qsk == EntryMode::Rpn);
}

// The files of the Skins folder whose names end in "2.bmp" (any case), in listing order:
// by their upper-cased names, as the main window's skin list has them.
std::vector<std::string> SkinPictureFiles(Korva& k) {
  std::vector<std::string> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(SkinsFolder(k), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    std::string file = it->path().filename().string();
    if (EndsWithNoCase(file, "2.bmp")) files.push_back(std::move(file));
  }
  std::sort(files.begin(), files.end(),
            [](const std::string& a, const std::string& b) { return UpperAscii(a) < UpperAscii(b); });
  return files;
}

std::string SkinPicture(Korva& k, const std::string& name, char half) {
  return FileInFolder(SkinsFolder(k), name + half + ".bmp");
}

// The lower picture alone decides, as in SkinPictureFiles, so both views agree on which skins
// exist. The plain-name test comes first so that no path outside the Skins folder is looked up.
bool SkinExists(Korva& k, const std::string& name) {
  return IsPlainFileName(name) && PathExists(FileInFolder(SkinsFolder(k), name + "2.bmp"));
}

std::string MenuCaption(const std::string& caption, const std::string& listName) {
  return listName.empty() ? caption : caption + " [" + listName + "]";
}

// The list the favourites view reads: the chooser's text, else the default list.
std::string ListInUse(const SkinGallery& g) {
  return Trim(g.Combo1Text).empty() ? std::string(kDefaultFavouritesList) : Trim(g.Combo1Text);
}

// FavouritesView was set by the last listing, so a changed filter is applied to the same source
// the user is looking at.
void RebuildByView(Korva& k, SkinGallery& g) {
  k.host.SetHourglassPointer(true);
  if (g.FavouritesView)
    ListGalleryFavourites(k, g);
  else
    ListGallerySkins(k, g);
  BuildGalleryPages(k, g);
  k.host.SetHourglassPointer(false);
}

bool NameBoxShown(const SkinGallery& g) { return g.Text2Place.Visible; }

// Both sizes share one centre line: 80 + 120 / 2 and 65 + 150 / 2 are both 140. Left is not
// touched, so the current dot grows to the right.
void PlaceDot(Control& dot, bool current) {
  const int size = current ? kCurrentDotSize : kDotSize;
  dot.Width = size;
  dot.Height = size;
  dot.Top = current ? kCurrentDotTop : kDotTop;
  dot.Tag = current ? "border" : "";
}

// The room kept between the preview pictures and the bottom of their frame.
constexpr int kPreviewFrameInset = 30;

// The layout of the large preview for the screen height.
void PlacePreview(SkinGallery& g) {
  int choose = 7910, edit = 8205, close = 8500, previous = 4380, next = 8680;
  if (g.ScreenHeight600) {
    g.Shape1.Left = 4940;
    g.Shape1.Width = 3470;
    g.Shape1.Height = 5390;
    // The two pictures one under the other inside the shorter frame, both whole: scaled
    // alike from their designed sizes to the height the frame leaves below the upper
    // picture's top, and centred across the frame.
    const Control upper = g.ti58t, lower = g.ti58b;
    const int room = g.Shape1.Top + g.Shape1.Height - kPreviewFrameInset - upper.Top;
    const int designed = upper.Height + lower.Height;
    // Multiplying before dividing keeps the scale in whole numbers; room / designed on its own
    // would be 0 whenever the pictures have to shrink.
    const int width = upper.Width * room / designed;
    const int left = g.Shape1.Left + (g.Shape1.Width - width) / 2;
    g.ti58t = Placed(left, upper.Top, width, upper.Height * room / designed);
    // The lower picture takes what the upper one leaves instead of its own scaled height, so
    // rounding opens no gap. With heights 100 and 101 and a room of 150, the upper gets 74 and the
    // lower 76, where scaling both would fill only 149.
    g.ti58b = Placed(left, g.ti58t.Top + g.ti58t.Height, width, room - g.ti58t.Height);
    choose = 7495, edit = 7790, close = 8085, previous = 4795, next = 8265;
  }
  // The three buttons in the frame's upper corner, previous and next halfway down its sides.
  const int top = g.Shape1.Top + 40;
  const int middle = g.Shape1.Top + (g.Shape1.Height - kPreviewButtonSize) / 2;
  g.Picture5 = Placed(choose, top, kPreviewButtonSize, kPreviewButtonSize, false);
  g.Picture8 = Placed(edit, top, kPreviewButtonSize, kPreviewButtonSize, false);
  g.Picture4 = Placed(close, top, kPreviewButtonSize, kPreviewButtonSize, false);
  g.Picture6 = Placed(previous, middle, kPreviewButtonSize, kPreviewButtonSize, false);
  g.Picture7 = Placed(next, middle, kPreviewButtonSize, kPreviewButtonSize, false);
  g.ti58t.Visible = g.ti58b.Visible = g.Shape1.Visible = false;
}

// The flag and the controls must change together: GalleryKey looks at previewShown for Enter and
// Escape, but at the visibility of Picture6 and Picture7 for the arrows.
void SetPreviewShown(SkinGallery& g, bool shown) {
  g.previewShown = shown;
  for (Control* c : {&g.ti58t, &g.ti58b, &g.Shape1, &g.Picture5, &g.Picture8, &g.Picture4, &g.Picture6, &g.Picture7})
    c->Visible = shown;
}

// The empty-list question: a named list that shows no skin may be deleted; Yes deletes it
// and shows the default list (or the first list of the folder) instead.
void AskAboutEmptyList(Korva& k, SkinGallery& g) {
  // After a Yes the list shown instead may be empty too and is asked about in its turn. The limit
  // ends the questions if a file cannot be removed and keeps coming back.
  for (int guard = 0; guard < 64; ++guard) {
    // Text2 still holds the name of a list that has just been created. Such a list is empty on
    // purpose, so no question is asked about it.
    if (g.Combo1Text == g.Text2 || !g.Combo6.empty()) return;
    const std::string name = Trim(g.Combo1Text);
    const std::string text = LanguageLineOr(k, kDeleteListLine, "Supprimer la liste") + " " + name + ".fav ?";
    if (k.host.AskDefaultNo(text, g.captions.title) != Answer::Yes) return;
    std::error_code ec;
    const std::string path = FavouritesFilePath(k, name);
    if (!path.empty()) std::filesystem::remove(path, ec);
    g.Combo1.clear();
    // With the chooser's text gone, ListInUse gives the default list, and ListGalleryFavourites
    // falls back to the first one if that cannot be read.
    g.Combo1Text.clear();
    k.skins.FavouritesListName.clear();
    k.host.SetHourglassPointer(true);
    HideGalleryPreview(g);
    ListGalleryFavourites(k, g);
    BuildGalleryPages(k, g);
    k.host.SetHourglassPointer(false);
  }
}

// A name that is not listed gives -1, for which BuildGalleryPages opens page 1 and the favourites
// menu does nothing.
void SelectNameOf(SkinGallery& g, const std::string& name) {
  const auto it = std::find(g.Combo6.begin(), g.Combo6.end(), name);
  g.ListIndex = it == g.Combo6.end() ? -1 : static_cast<int>(it - g.Combo6.begin());
}

}  // namespace

bool IsRpnSkinName(std::string_view name) { return EndsWithNoCase(name, "RPN"); }

bool IsThemeSkinName(std::string_view name) { return EndsWithNoCase(name, "th") || EndsWithNoCase(name, "thrpn"); }

std::optional<std::string> ShowSkinGallery(Korva& k) {
  return ShowChildWindow(k, ChildForm::Skins, [&k] { return k.host.ShowSkinGallery(); });
}

SkinGallery OpenSkinGallery(Korva& k) {
  SkinGallery g;
  k.host.SetHourglassPointer(true);
  g.ScreenHeight600 = k.shell.ScreenHeightMode == ScreenHeight::H600;
  g.PageSize = g.ScreenHeight600 ? 24 : 36;

  g.panelBackColour = k.skins.TexteHlp.BackColor;
  g.panelForeColour = k.skins.TexteHlp.ForeColor;
  g.backgroundColour = k.skins.ImgFond.BackColor;

  SkinGalleryCaptions& c = g.captions;
  // The captions have to be filled before the listing below, which builds the window title from
  // captions.title. Without a language file they stay as constructed.
  if (const std::optional<std::vector<std::string>> lines = ReadLanguageFile(k)) {
    TakeLanguageLine(*lines, kTitleLine, c.title);
    TakeLanguageLine(*lines, kFavouritesWordLine, c.favouritesWord);
    TakeLanguageLine(*lines, kThemeSkinsLine, c.themeSkins);
    TakeLanguageLine(*lines, kSkinLabelLine, c.skinLabel);
    TakeLanguageLine(*lines, kAddLine, c.add);
    TakeLanguageLine(*lines, kRemoveLine, c.remove);
  }

  PlacePreview(g);

  g.QskVisible = k.skins.ModeAuto;
  // Without the mode options the two controls beside them move left into the free room: 3300
  // becomes 1800 and 5300 becomes 3800.
  const int shift = g.QskVisible ? 0 : 1500;
  g.Check1Place.Left = 3300 - shift;
  g.Picture3.Left = 5300 - shift;
  g.Qsk = k.machine.CalcMode == EntryMode::Rpn ? EntryMode::Rpn : EntryMode::Aos;
  // Ticked from the start when the skin in use is a theme skin; the first listing would otherwise
  // leave that skin out and select nothing.
  g.Check1 = IsThemeSkinName(k.skins.SkinName);

  std::string& listName = k.skins.FavouritesListName;
  // Once there are several lists the favourites menu should say which one it changes, so the
  // default gets its name. With a single list an empty name stays empty and MenuCaption adds no
  // brackets.
  if (Trim(listName).empty() && FavouritesListNames(k).size() > 1) listName = std::string(kDefaultFavouritesList);
  g.Combo1Text = Trim(listName);
  g.menuListName = g.Combo1Text;

  ListGallerySkins(k, g);
  BuildGalleryPages(k, g);
  k.host.SetHourglassPointer(false);
  return g;
}

void ListGallerySkins(Korva& k, SkinGallery& g) {
  g.List1Visible = false;
  g.Combo6.clear();
  // ChooseGalleryLetter stores a single blank for "no letter"; it trims to nothing here and
  // switches the filter off.
  const std::string letter = Trim(g.Text1);
  for (const std::string& file : SkinPictureFiles(k)) {
    if (!letter.empty() && !EqualsNoCase(file.substr(0, 1), letter)) continue;
    const std::string lower = LowerCase(file);
    // This works on the file name, not the skin name, so the picture's "2." is part of the
    // pattern: "goldth2.bmp" contains "th2." and counts as a theme skin.
    const bool theme = lower.find("th2.") != std::string::npos || lower.find("thrpn2.") != std::string::npos;
    if (!g.Check1 && theme) continue;
    // The name is what stands before the first "2.": "ti582.bmp" is cut at position 4 and gives
    // "ti58". A file named only "2.bmp" would give an empty name and is skipped.
    const std::size_t p = file.find("2.");
    if (p == std::string::npos || p == 0) continue;
    const std::string name = file.substr(0, p);
    if (PassesMode(g, name)) g.Combo6.push_back(name);
  }
  SelectNameOf(g, k.skins.SkinName);
  g.FavouritesView = false;
  g.Titre = g.captions.title + " [" + std::to_string(g.Combo6.size()) + "]";
}

void ListGalleryFavourites(Korva& k, SkinGallery& g) {
  g.List1Visible = false;
  std::string read = ListInUse(g);
  std::optional<std::vector<std::string>> names = ReadFavouritesList(FavouritesFilePath(k, read));
  const std::vector<std::string> lists = FavouritesListNames(k);
  if (!names) {
    // The first list of the folder instead, once; none readable: an empty list.
    read.clear();
    if (!lists.empty()) {
      names = ReadFavouritesList(FavouritesFilePath(k, lists.front()));
      if (names) read = lists.front();
    }
  }

  g.Combo6.clear();
  const std::string letter = Trim(g.Text1);
  for (const std::string& name : names.value_or(std::vector<std::string>{})) {
    // A favourite whose picture is gone is left out of the view only; its line stays in the file.
    if (!SkinExists(k, name)) continue;
    if (!g.Check1 && IsThemeSkinName(name)) continue;
    if (!letter.empty() && !EqualsNoCase(name.substr(0, 1), letter)) continue;
    if (!PassesMode(g, name)) continue;
    g.Combo6.push_back(name);
  }

  // The chooser names the list that was really read, which may be the fallback, so a later add or
  // remove goes to the list on view.
  g.Combo1Text = read;
  // With fewer than two lists there is nothing to choose between, so the chooser is hidden and the
  // remembered name is dropped, which also takes the brackets off the menu captions.
  if (lists.size() < 2) {
    k.skins.FavouritesListName.clear();
    g.menuListName.clear();
    g.Combo1Visible = false;
  } else {
    g.Combo1 = lists;
    k.skins.FavouritesListName = read;
    g.menuListName = read;
    g.Combo1Visible = true;
  }
  g.Image2.Visible = true;
  g.FavouritesView = true;
  g.Titre = g.captions.title + " [" + std::to_string(g.Combo6.size()) + " " + g.captions.favouritesWord + "]";
  SelectNameOf(g, k.skins.SkinName);
}

void BuildGalleryPages(Korva& k, SkinGallery& g) {
  SelectNameOf(g, k.skins.SkinName);
  g.PageSize = g.ScreenHeight600 ? 24 : 36;
  const int count = static_cast<int>(g.Combo6.size());
  // Rounds up: 73 names at 36 a page give (73 + 35) / 36 = 3 pages. An empty list still has one
  // page, so that a current dot exists to index.
  g.PageCount = std::max(1, (count + g.PageSize - 1) / g.PageSize);

  g.RondPage.assign(static_cast<std::size_t>(g.PageCount), Control{});
  int x = 50;
  for (int page = 1; page <= g.PageCount; ++page) {
    Control& dot = g.RondPage[static_cast<std::size_t>(page - 1)];
    dot = Placed(x, kDotTop, kDotSize, kDotSize, g.PageCount > 1);
    x += page >= 11 ? 300 : 250;
  }
  // The strip's width follows the dots' spacing: 3 pages give 50 + 750 = 800, and 12 pages give
  // 2550 + 700 = 3250.
  g.CadrePages.Width = g.PageCount < 11 ? 50 + 250 * g.PageCount : 2550 + 350 * (g.PageCount - 10);
  g.CadrePages.Left = (kGalleryWidth - g.CadrePages.Width) / 2;

  // Opens on the page of the skin in use: index 40 at 36 a page lies on page 2.
  g.CurrentPage = g.ListIndex < 0 ? 1 : g.ListIndex / g.PageSize + 1;
  // A page the favourites menu asked to keep, when the list still reaches it whole.
  if (g.PendingPage != 0 && count >= g.PendingPage * g.PageSize) {
    // Page 2 at 36 a page is kept from 72 names upwards; with 71 the page of the skin in use is
    // shown instead.
    g.CurrentPage = g.PendingPage;
    g.PendingPage = 0;
  }
  PlaceDot(g.RondPage[static_cast<std::size_t>(g.CurrentPage - 1)], true);
  ShowGalleryPage(k, g, g.CurrentPage);
}

void ShowGalleryPage(Korva& k, SkinGallery& g, int page) {
  g.Cadre.Visible = g.Cadresel.Visible = g.showsk.Visible = false;
  g.thumbnails.clear();
  const int count = static_cast<int>(g.Combo6.size());
  page = std::clamp(page, 1, g.PageCount);
  g.LastIndexOnPage = g.PageSize - 1;
  // A part-filled last page ends early: with 40 names, page 2 gives 40 - 36 - 1 = 3. An empty list
  // gives -1, so the loop does not run and SelectGalleryThumbnail refuses any index.
  if (count < g.PageSize * page) g.LastIndexOnPage = count - g.PageSize * (page - 1) - 1;
  for (int j = 0; j <= g.LastIndexOnPage; ++j) {
    const std::string& name = g.Combo6[static_cast<std::size_t>(j + g.PageSize * (page - 1))];
    GalleryThumbnail t;
    t.name = name;
    t.upperPicture = SkinPicture(k, name, '1');
    t.lowerPicture = SkinPicture(k, name, '2');
    // The remainder gives the column and the quotient the row, so the thumbnail numbered
    // kThumbnailsPerRow starts the second row at left 100, top 4000.
    t.Left = 100 + 1070 * (j % kThumbnailsPerRow);
    t.Top = 1200 + 2800 * (j / kThumbnailsPerRow);
    // Cadresel marks the skin in use, apart from Cadre, which marks the one clicked. It also
    // becomes the selection, so Enter acts on it at once. NextGallerySkin and PreviousGallerySkin
    // set SelectedIndex again after turning a page because it may have moved here.
    if (name == k.skins.SkinName) {
      g.previewUpper = t.upperPicture;
      g.previewLower = t.lowerPicture;
      g.Cadresel.Left = t.Left;
      g.Cadresel.Top = t.Top;
      g.Cadresel.Visible = true;
      g.showsk.Left = t.Left + 405;
      g.showsk.Top = t.Top - 140;
      g.showsk.Visible = true;
      g.SelectedIndex = j;
    }
    g.thumbnails.push_back(std::move(t));
  }
}

void SelectGalleryThumbnail(SkinGallery& g, int j, bool preview) {
  // While the name box is open the thumbnails do not react, so the list being named cannot lose
  // the window's attention to a preview.
  if (NameBoxShown(g) || j < 0 || j > g.LastIndexOnPage || j >= static_cast<int>(g.thumbnails.size())) return;
  g.List1Visible = false;
  SelectNameOf(g, Trim(g.thumbnails[static_cast<std::size_t>(j)].name));
  // Turns the place in the whole list into a place on the page: index 40 on page 2 of 36 is 4. A
  // name listed twice is found at its first place, perhaps on an earlier page, and the thumbnail
  // asked for is then used as it is.
  int d = g.ListIndex - g.PageSize * (g.CurrentPage - 1);
  if (d < 0 || d >= static_cast<int>(g.thumbnails.size())) d = j;
  const GalleryThumbnail& t = g.thumbnails[static_cast<std::size_t>(d)];
  g.previewUpper = t.upperPicture;
  g.previewLower = t.lowerPicture;
  g.Cadre.Left = t.Left;
  g.Cadre.Top = t.Top;
  g.Cadre.Visible = true;
  g.SelectedIndex = j;
  if (preview) SetPreviewShown(g, true);
}

void HideGalleryPreview(SkinGallery& g) { SetPreviewShown(g, false); }

void NextGallerySkin(Korva& k, SkinGallery& g) {
  if (g.Combo6.empty()) return;
  // Past the page's last skin the next page opens, or the first one after the last. The -1 makes
  // the step below land on thumbnail 0.
  if (g.SelectedIndex >= g.LastIndexOnPage) {
    ClickGalleryPageDot(k, g, g.CurrentPage >= g.PageCount ? 1 : g.CurrentPage + 1);
    g.SelectedIndex = -1;
  }
  SelectGalleryThumbnail(g, g.SelectedIndex + 1);
}

void PreviousGallerySkin(Korva& k, SkinGallery& g) {
  if (g.Combo6.empty()) return;
  if (g.SelectedIndex <= 0) {
    ClickGalleryPageDot(k, g, g.CurrentPage <= 1 ? g.PageCount : g.CurrentPage - 1);
    // LastIndexOnPage now belongs to the page just opened, so the step below lands on its last
    // skin: with 4 thumbnails, 4 is set here and 3 is selected.
    g.SelectedIndex = g.LastIndexOnPage + 1;
  }
  SelectGalleryThumbnail(g, g.SelectedIndex - 1);
}

void ClickGalleryPageDot(Korva& k, SkinGallery& g, int page) {
  g.List1Visible = false;
  if (page < 1 || page > g.PageCount) return;
  HideGalleryPreview(g);
  k.host.SetHourglassPointer(true);
  // All the dots are made small first, so it does not matter which one was current before.
  for (Control& dot : g.RondPage) PlaceDot(dot, false);
  PlaceDot(g.RondPage[static_cast<std::size_t>(page - 1)], true);
  g.CurrentPage = page;
  ShowGalleryPage(k, g, page);
  k.host.SetHourglassPointer(false);
}

void ChooseGalleryThumbnail(Korva& k, SkinGallery& g, int j) {
  // Both Enter in the preview, by way of ChooseGallerySkin, and a direct choice end here, and an
  // index without a thumbnail leaves the gallery open. The page may be empty, so the test is
  // against the thumbnails themselves.
  if (NameBoxShown(g) || j < 0 || j >= static_cast<int>(g.thumbnails.size())) return;
  k.skins.ColoursFromIni = false;
  g.choice = Trim(g.thumbnails[static_cast<std::size_t>(j)].name);
  k.skins.Combo6.Caption = *g.choice;
  k.changes.Touch(View::Panels);
  g.closed = true;
}

void ChooseGallerySkin(Korva& k, SkinGallery& g) { ChooseGalleryThumbnail(k, g, g.SelectedIndex); }

// The gallery stays open under the editor. It passes on the pictures of the current preview, which
// ShowGalleryPage or SelectGalleryThumbnail stored together with SelectedIndex.
void EditGallerySkin(Korva& k, SkinGallery& g) {
  if (g.SelectedIndex < 0 || g.SelectedIndex >= static_cast<int>(g.thumbnails.size())) return;
  const std::string name(Trim(g.thumbnails[static_cast<std::size_t>(g.SelectedIndex)].name));
  SelectNameOf(g, name);
  ShowSkinEditor(k, name, g.previewUpper, g.previewLower);
}

void ResetGallerySkin(Korva& k, SkinGallery& g) {
  k.skins.ColoursFromIni = false;
  k.skins.glyphs.DigitSetName = "Red";
  k.skins.CardLabelsOnCalculator = false;
  MarkAllKeysOperable(k);
  ResetSkinLayout(k);

  const bool rpn = g.Qsk == EntryMode::Rpn;
  const std::size_t option = rpn ? 1 : 0;
  k.machine.CalcMode = g.Qsk;
  // ApplyEntryMode runs only when the option really changes, so the old Selected flag has to be
  // read before the two lines below set the pair.
  if (!k.skins.Qsk[option].Selected) ApplyEntryMode(k);
  k.skins.Qsk[option].Selected = true;
  k.skins.Qsk[1 - option].Selected = false;
  k.skins.SkinName = std::string(rpn ? kBuiltInRpnName : kBuiltInAosName);
  ListSkins(k, k.skins.SkinName);

  std::string skin = Trim(ReadConfigValue(k, GetConfigStore(k), "Apparence", rpn ? "DefaultSkinRPN" : "DefaultSkinAOS"));
  // "Classic" in any letter case stands for no skin files. choice then holds an empty string,
  // which is still a choice and differs from holding nothing.
  if (EqualsNoCase(skin, kClassicSkin)) skin.clear();
  k.skins.Combo6.Caption = skin;
  g.choice = skin;
  k.changes.Touch(View::Panels);
  k.changes.Touch(View::Face);
  g.closed = true;
}

void CloseSkinGallery(Korva&, SkinGallery& g) { g.closed = true; }

void ToggleGalleryLetterList(SkinGallery& g) { g.List1Visible = !g.List1Visible; }

void ChooseGalleryLetter(Korva& k, SkinGallery& g, std::string_view letter) {
  const std::string wanted = Trim(letter);
  // Only the first character counts, and a blank entry becomes " ", which the listings read as no
  // filter. Text1 therefore always holds one character after a change, and the same letter again
  // costs no new listing.
  const std::string text = wanted.empty() ? std::string(" ") : wanted.substr(0, 1);
  g.List1Visible = false;
  if (text == g.Text1) return;
  g.Text1 = text;
  RebuildByView(k, g);
}

void SetGalleryThemeSkins(Korva& k, SkinGallery& g, bool ticked) {
  HideGalleryPreview(g);
  g.Check1 = ticked;
  RebuildByView(k, g);
}

// Only the gallery's filter changes here; the machine's CalcMode takes this value when
// ResetGallerySkin runs.
void SetGalleryMode(Korva& k, SkinGallery& g, EntryMode mode) {
  HideGalleryPreview(g);
  g.Qsk = mode;
  RebuildByView(k, g);
}

// Enter and Escape act on the topmost thing open: the name box, then the preview, then the gallery
// itself. Escape thus steps back one layer at a time.
bool GalleryKey(Korva& k, SkinGallery& g, int keyCode) {
  switch (keyCode) {
    case 13:
      if (NameBoxShown(g))
        ConfirmNewGalleryList(k, g);
      else if (g.previewShown)
        ChooseGallerySkin(k, g);
      else
        SelectGalleryThumbnail(g, g.SelectedIndex);
      return true;
    case 27:
      if (NameBoxShown(g))
        CancelNewGalleryList(g);
      else if (g.previewShown)
        HideGalleryPreview(g);
      else
        CloseSkinGallery(k, g);
      return true;
    case 37:
      // The arrow buttons show only with the preview, so the arrow keys do nothing without it, yet
      // the key still counts as taken.
      if (g.Picture6.Visible) PreviousGallerySkin(k, g);
      return true;
    case 39:
      if (g.Picture7.Visible) NextGallerySkin(k, g);
      return true;
    default:
      return false;
  }
}

// --- favourites ------------------------------------------------------------------------

void ToggleGalleryFavourites(Korva& k, SkinGallery& g) {
  HideGalleryPreview(g);
  k.host.SetHourglassPointer(true);
  if (!g.FavouritesView) {
    ListGalleryFavourites(k, g);
  } else {
    // ListGallerySkins does not touch the list chooser or the name box, so they have to be hidden
    // here when the favourites are left.
    g.Combo1Visible = false;
    g.Image2.Visible = g.Text2Place.Visible = g.Image3.Visible = g.Image4.Visible = false;
    ListGallerySkins(k, g);
  }
  BuildGalleryPages(k, g);
  k.host.SetHourglassPointer(false);
}

GalleryFavouritesMenu GalleryFavouritesMenuItems(const SkinGallery& g) {
  GalleryFavouritesMenu menu;
  menu.addVisible = !g.FavouritesView;
  menu.removeVisible = g.FavouritesView;
  menu.addCaption = MenuCaption(g.captions.add, g.menuListName);
  menu.removeCaption = MenuCaption(g.captions.remove, g.menuListName);
  return menu;
}

void ChooseGalleryFavouritesItem(Korva& k, SkinGallery& g, GalleryFavouritesItem item) {
  if (g.ListIndex < 0 || g.ListIndex >= static_cast<int>(g.Combo6.size())) return;
  k.host.SetHourglassPointer(true);
  // Set before RebuildByView, whose BuildGalleryPages uses it; otherwise the view would jump to
  // the page of the skin in use after each change.
  g.PendingPage = g.CurrentPage;
  const std::string name = g.Combo6[static_cast<std::size_t>(g.ListIndex)];
  const std::string path = FavouritesFilePath(k, ListInUse(g));
  // The gallery creates the list in use when it is not there yet, as the main window's
  // strip does for the default list.
  if (item == GalleryFavouritesItem::Add)
    AddFavourite(path, name, true);
  else
    RemoveFavourite(path, name);
  RebuildByView(k, g);
  AskAboutEmptyList(k, g);
}

void ChooseGalleryList(Korva& k, SkinGallery& g, const std::string& name) {
  k.host.SetHourglassPointer(true);
  HideGalleryPreview(g);
  g.Combo1Text = name;
  k.skins.FavouritesListName = name;
  ListGalleryFavourites(k, g);
  BuildGalleryPages(k, g);
  k.host.SetHourglassPointer(false);
  AskAboutEmptyList(k, g);
  // Cleared only after the question above, which compares it with the list's name; earlier, a new
  // list would at once be offered for deletion.
  g.Text2.clear();
}

void StartNewGalleryList(SkinGallery& g) {
  g.List1Visible = false;
  HideGalleryPreview(g);
  g.Image2.Visible = false;
  g.Combo1Visible = false;
  g.Text2Place.Top = 800;
  g.Image3.Top = g.Image4.Top = 805;
  // Showing the box also changes what the keys do, as NameBoxShown reads this same flag.
  g.Text2Place.Visible = g.Image3.Visible = g.Image4.Visible = true;
}

void ConfirmNewGalleryList(Korva& k, SkinGallery& g) {
  g.List1Visible = false;
  const std::string name = Trim(g.Text2);
  bool created = false;
  if (!name.empty()) {
    HideGalleryPreview(g);
    const std::string path = FavouritesFilePath(k, name);
    // A name that cannot be a list file creates nothing; an existing list stays as it is.
    if (!path.empty() && !PathExists(path) && WriteFileWhole(path, "")) {
      g.Combo1.clear();
      // The trimmed name is stored so that it equals Combo1Text exactly when AskAboutEmptyList
      // compares the two.
      g.Text2 = name;
      created = true;
    }
  }
  // The box closes whether or not a list was created, so a refused name simply returns to the view
  // as it was.
  g.Image2.Visible = true;
  g.Text2Place.Visible = g.Image3.Visible = g.Image4.Visible = false;
  if (created)
    ChooseGalleryList(k, g, name);
  else
    g.Combo1Visible = g.Combo1.size() > 1;
}

void CancelNewGalleryList(SkinGallery& g) {
  g.List1Visible = false;
  HideGalleryPreview(g);
  g.Image2.Visible = true;
  // The chooser comes back only if it has at least two lists to offer, the same rule
  // ListGalleryFavourites follows.
  g.Combo1Visible = g.Combo1.size() > 1;
  g.Text2Place.Visible = g.Image3.Visible = g.Image4.Visible = false;
}

}  // namespace korva
