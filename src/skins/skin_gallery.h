// The skin gallery: pages of thumbnails of the Skins folder's skins, with filters, a large
// preview, favourites lists, and the choice handed back to the main window.
//
// SkinGallery is the window's model (the form Skins): the window (skins/ui/
// skin_gallery_window.h) shows it and hands every action here. Only the page shown is
// described (at most PageSize thumbnails), and the window reads only those pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/control.h"
#include "machine/machine_state.h"

namespace korva {

class Korva;

// Opens the gallery modally over the main window. The skin chosen there: its base name, ""
// for the built-in skin of the mode; nullopt when the gallery was closed without a choice.
// The caller applies it.
std::optional<std::string> ShowSkinGallery(Korva& k);

// The window's size and where it stands from the main window's corner, in twips.
inline constexpr int kGalleryWidth = 13100;
inline constexpr int kGalleryHeight600 = 6800;
inline constexpr int kGalleryHeight = 9500;
inline constexpr int kGalleryOffsetLeft = 150;
inline constexpr int kGalleryOffsetTop600 = 980;
inline constexpr int kGalleryOffsetTop = 500;
// Thumbnails: 12 a row, each an upper and a lower picture and a name.
inline constexpr int kThumbnailsPerRow = 12;
inline constexpr int kThumbnailWidth = 1005;
inline constexpr int kThumbnailUpperHeight = 480;
inline constexpr int kThumbnailLowerHeight = 1770;
inline constexpr int kThumbnailNameHeight = 240;
// The markers' colours: the current skin green, the selected one red (0x00BBGGRR).
inline constexpr std::uint32_t kCurrentSkinFrameColour = 0x00C000;
inline constexpr std::uint32_t kSelectedSkinFrameColour = 0x0000FF;

// One thumbnail of the page shown: ti_top(j), ti_btm(j) and NomSK(j).
struct GalleryThumbnail {
  std::string name;          // NomSK(j)
  std::string upperPicture;  // <Skins>/<name>1.bmp, stretched; unreadable: blank
  std::string lowerPicture;  // <Skins>/<name>2.bmp
  int Left = 0;              // of all three
  int Top = 0;               // of the upper picture; the lower one is under it, the name lower
};

// The items of the favourites menu mnFav (add 0, separator 1, remove 2).
enum class GalleryFavouritesItem : unsigned char { Add, Remove };
struct GalleryFavouritesMenu {
  bool addVisible = true;
  bool removeVisible = false;
  std::string addCaption;
  std::string removeCaption;
};

struct SkinGalleryCaptions {
  std::string title = "SKINS";                   // Titre's own text, before the count
  std::string favouritesWord = "Favoris";        // after the count in the favourites view
  std::string themeSkins = "Avec skins \"thèmes\"";  // Check1
  std::string skinLabel = "Habillage :";         // Lang(37)
  std::string add = "Ajouter";                   // mnFav(0)
  std::string remove = "Enlever";                // mnFav(2)
};

struct SkinGallery {
  // Combo6: the base names listed, in listing order; ListIndex the entry selected, -1 none.
  std::vector<std::string> Combo6;
  int ListIndex = -1;
  int PageSize = 24;
  int PageCount = 1;
  int CurrentPage = 1;
  int PendingPage = 0;
  int SelectedIndex = 0;
  int LastIndexOnPage = -1;
  bool ScreenHeight600 = true;

  // Filters: the mode options Qsk (shown only when a skin's own mode applies), the theme
  // skins box Check1, the initial letter Text1 (" " or "A".."Z") with its list List1 and
  // the letter label Label1, and the favourites view (Picture3's Tag "FAV").
  EntryMode Qsk = EntryMode::Aos;
  bool QskVisible = false;
  bool Check1 = false;
  std::string Text1 = " ";
  bool List1Visible = false;
  bool FavouritesView = false;
  Control Check1Place = Placed(3300, 210, 1980, 315);
  Control Picture3 = Placed(5300, 220, 285, 285);

  // The page: its thumbnails, the page dots RondPage(1..PageCount) in their strip, the
  // green frame Cadresel with showsk on the current skin, the red frame Cadre.
  std::vector<GalleryThumbnail> thumbnails;
  std::vector<Control> RondPage;
  Control CadrePages = Placed(0, 760, 0, 240);
  Control Cadresel = Placed(0, 0, kThumbnailWidth, 2280, false);
  Control showsk = Placed(0, 0, 255, 150, false);
  Control Cadre = Placed(0, 0, kThumbnailWidth, 2280, false);

  // The large preview: the pictures ti58t and ti58b, the frame Shape1 and the buttons
  // choose Picture5, edit Picture8, close Picture4, previous Picture6, next Picture7.
  bool previewShown = false;
  std::string previewUpper;
  std::string previewLower;
  Control ti58t = Placed(4550, 1170, 4248, 2040);
  Control ti58b = Placed(4550, 3205, 4248, 5504);
  Control Shape1 = Placed(4515, 1140, 4320, 7625);
  Control Picture5, Picture8, Picture4, Picture6, Picture7;

  // Favourites: the list chooser Combo1 (names of the data folder's lists, its text the
  // list in use), the name box Text2 with confirm Image3 and cancel Image4, the new-list
  // button Image2.
  std::vector<std::string> Combo1;
  std::string Combo1Text;
  bool Combo1Visible = false;
  // The list named in the menu's captions (" [name]"); empty while only one list exists.
  std::string menuListName;
  std::string Text2;
  Control Text2Place = Placed(10755, 1215, 1620, 285, false);
  Control Image2 = Placed(12700, 840, 285, 285, false);
  Control Image3 = Placed(12400, 1220, 285, 285, false);
  Control Image4 = Placed(12700, 1220, 285, 285, false);

  std::string Titre;
  SkinGalleryCaptions captions;
  // The panel colours and the window background, taken once as the window opens.
  std::uint32_t panelBackColour = 0x404040;
  std::uint32_t panelForeColour = 0xFFFFFF;
  std::uint32_t backgroundColour = 16761024;

  // How the gallery ended: closed is set by choose, reset and close; choice is the skin the
  // main window is to show (choose and reset only).
  bool closed = false;
  std::optional<std::string> choice;
};

// Load: the model as the window opens (colours, captions, layout for the screen height,
// filters from the current skin and mode, the favourites list name), the skins listed and
// the page of the current skin shown.
SkinGallery OpenSkinGallery(Korva& k);

// Cherche_Skins: every skin of the Skins folder that passes the filters, the all-skins view.
void ListGallerySkins(Korva& k, SkinGallery& g);
// Cherche_Skins_Fav: the skins of the list in use that exist and pass the filters, the
// favourites view; the list chooser refilled.
void ListGalleryFavourites(Korva& k, SkinGallery& g);
// Init_Skins: the entry of the current skin selected, the page dots, and the page of the
// current skin (or the pending page) shown.
void BuildGalleryPages(Korva& k, SkinGallery& g);
// Affiche_skins: page `page` (from 1) drawn.
void ShowGalleryPage(Korva& k, SkinGallery& g, int page);

// A left click on thumbnail j: selected and previewed. preview false (a right press): only
// selected. Ignored while the name box is shown or beyond the page's last thumbnail.
void SelectGalleryThumbnail(SkinGallery& g, int j, bool preview = true);
void HideGalleryPreview(SkinGallery& g);
// Picture6 / Picture7: the thumbnail before or after the previewed one, across pages and
// round from the last to the first.
void PreviousGallerySkin(Korva& k, SkinGallery& g);
void NextGallerySkin(Korva& k, SkinGallery& g);
// NoPage(k) Click.
void ClickGalleryPageDot(Korva& k, SkinGallery& g, int page);

// Picture5 (or Enter with the preview shown): the previewed skin is the choice; the gallery
// closes.
void ChooseGallerySkin(Korva& k, SkinGallery& g);
// A double click on thumbnail j: that skin is the choice (not while the name box is shown).
void ChooseGalleryThumbnail(Korva& k, SkinGallery& g, int j);
// Picture8: the skin parameters editor on the previewed skin.
void EditGallerySkin(Korva& k, SkinGallery& g);
// reset: the built-in look and the default skin of the gallery's mode ([Apparence]
// DefaultSkinAOS or DefaultSkinRPN; empty or "Classic": the built-in skin); the gallery
// closes.
void ResetGallerySkin(Korva& k, SkinGallery& g);
// Picture50 (or Escape): closed, nothing changed.
void CloseSkinGallery(Korva& k, SkinGallery& g);

// Picture2 / Label1: the letter list shown or hidden. List1 Click: the letter (" " for
// all) filters the list, rebuilt by the view.
void ToggleGalleryLetterList(SkinGallery& g);
void ChooseGalleryLetter(Korva& k, SkinGallery& g, std::string_view letter);
// Check1 and Qsk Click: the list and pages rebuilt by the view.
void SetGalleryThemeSkins(Korva& k, SkinGallery& g, bool ticked);
void SetGalleryMode(Korva& k, SkinGallery& g, EntryMode mode);

// The keys the form sees first: Enter (13), Escape (27), Left (37), Right (39). True when
// the key was taken.
bool GalleryKey(Korva& k, SkinGallery& g, int keyCode);

// --- favourites ------------------------------------------------------------------------
// Picture3 MouseDown: left switches between all skins and the favourites list (right pops
// the menu: the window does that, then calls ChooseGalleryFavouritesItem).
void ToggleGalleryFavourites(Korva& k, SkinGallery& g);
// Ctrl_MenuSK: what the menu offers for the view; the choice carried out on the entry
// selected in Combo6 (its page kept), the list and pages rebuilt, and a named list left
// empty offered for deletion.
GalleryFavouritesMenu GalleryFavouritesMenuItems(const SkinGallery& g);
void ChooseGalleryFavouritesItem(Korva& k, SkinGallery& g, GalleryFavouritesItem item);
// Combo1 Click: the list `name` shown.
void ChooseGalleryList(Korva& k, SkinGallery& g, const std::string& name);
// Image2: the name box shown for a new list. Image3 (or Enter): the list of Text2 created
// empty and shown, unless it exists. Image4 (or Escape): the name box hidden.
void StartNewGalleryList(SkinGallery& g);
void ConfirmNewGalleryList(Korva& k, SkinGallery& g);
void CancelNewGalleryList(SkinGallery& g);

// Base names and their kinds: RPN skins end in "RPN", theme skins in "th" or "thrpn"
// (any case).
bool IsRpnSkinName(std::string_view name);
bool IsThemeSkinName(std::string_view name);

}  // namespace korva
