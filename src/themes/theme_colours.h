// The theme's two panel colours painted into the main window's panels.
//
// The colour scheme is the fore colour (text) and back colour (background) of the
// documentation text TexteHlp; the window background is the back colour of ImgFond. Each
// routine reads them when it runs and writes the colours into the controls it paints (or,
// for panels the core keeps no control of, into k.themes.colours), then tells the views.
// Panels the full repaint does not reach (the comment and search panels) take the colours
// the next time they are shown.
#pragma once

namespace korva {

class Korva;

// Every panel: the parameters panel and its pages (with its rounded edge, or the plain one
// in its narrow place), the trace, module and register panels, the card reader unless the
// skin gives it its own colour, the label strip, the RPN stack, the module label, the skin
// chooser strip, the card parameters panel and the listing's pull tab.
void ApplyThemePanelColours(Korva& k);
// The parameters panel as a plain rectangle, for its place over the calculator.
void DrawSidePanelEdge(Korva& k);
// The trace settings panel Params.
void ApplyThemeColoursTraceSettings(Korva& k);
// The modules panel SSS_ML, the module parameters panel Params2 and its folder chooser.
void ApplyThemeColoursModulesPanel(Korva& k);
// The single-step panel MessTrace, then the register panel.
void ApplyThemeColoursTracePanel(Korva& k);
// The register and flag panel TraceReg.
void ApplyThemeColoursTraceRegisters(Korva& k);
// The step-comment panel ProgCom.
void ApplyThemeColoursCommentPanel(Korva& k);
// The search panel Fcher.
void ApplyThemeColoursSearchPanel(Korva& k);
// The listing's pull tab PicProg (16 x 32 pixels): rounded right corners unless a wallpaper
// is set, its arrow pointing right while the listing is narrow (the tab left of 8000).
void DrawProgramPanelTab(Korva& k);

// Geometry of the parameters panel's drawing, in twips, and of the pull tab, in pixels.
inline constexpr int kPanelDrawingWidth = 7860;
inline constexpr int kPanelDrawingHeight = 5703;
inline constexpr int kPanelTabWidth = 16;
inline constexpr int kPanelTabHeight = 32;
// Left of it the parameters panel stands over the calculator, drawn plain.
inline constexpr int kNarrowPanelMaxLeft = 3500;
// Left of it the listing is narrow and the tab points right.
inline constexpr int kWideListingTabLeft = 8000;

}  // namespace korva
