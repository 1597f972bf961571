// The main window's controls as the design lays them out: left, top, width and height in
// twips, relative to the container.
#include "main_window_places.h"

namespace {
// Gives the pixel rectangle of a control from its design name. The table below holds the design's
// numbers in twips, and placeOf searches it from the top and converts the row it finds. Positions
// count from the control's container, so a child's left and top are not window coordinates.
struct Place {
    const char16_t* control;
    int left, top, width, height;
};

const Place places[] = {
    {u"Frame2", 120, 0, 1335, 5775},
    {u"Command2", 240, 240, 1095, 855},
    {u"Command1", 240, 1200, 1095, 855},
    {u"Command3", 240, 2160, 1095, 1095},
    {u"Command4", 240, 3360, 1095, 1095},
    {u"Command5", 240, 4560, 1095, 1095},
    {u"days_panel", 1560, 120, 3615, 975},
    {u"days_lbl", 1680, 240, 3375, 735},
    {u"money_panel", 1560, 1080, 3615, 735},
    {u"money_lbl", 1680, 1200, 3375, 375},
    {u"Picture7", 5280, 120, 1575, 1695},
    {u"Picture1", 6960, 120, 340, 5655},
    {u"heart_rate", 0, 120, 255, 255},
    {u"heart0", 30, 5280, 255, 255}, // heart(i) stands 240 higher than heart(i - 1)
    {u"Talk", 1560, 1920, 5295, 855},
    {u"Frame1", 1560, 2760, 5295, 3015},
    {u"Do_List", 120, 240, 5055, 2205},
    {u"ask_out_cmd", 120, 2520, 3015, 375},
    {u"cmd_ok", 4320, 2520, 855, 375},
    {u"Frame3", 120, 5760, 7215, 1455},
    {u"Frame4", 120, 120, 2535, 1215},
    {u"Label5", 120, 240, 2295, 255},
    {u"moneyspent_lbl", 120, 600, 2175, 375},
    {u"looksSTAT", 3360, 240, 3255, 135},
    {u"brainsSTAT", 3360, 640, 3255, 135},
    {u"luckSTAT", 3360, 1080, 3255, 135},
    {u"Image2", 2880, 120, 375, 375},
    {u"Image1", 6720, 120, 360, 360},
    {u"Image3", 2880, 480, 360, 360},
    {u"Image4", 6720, 525, 360, 360},
    {u"Image6", 2760, 840, 480, 480},
    {u"Image5", 6720, 960, 345, 315},
};

// Integer division drops any remainder: Picture1's width of 340 becomes 22 pixels, while Frame2's
// 1335 gives exactly 89.
constexpr int twipsPerPixel = 15;
} // namespace

QRect placeOf(QStringView control) {
    // The comparison is exact and case-sensitive, so a control renamed elsewhere must be renamed
    // in the table too.
    for (const Place& p : places)
        if (control == QStringView(p.control))
            return {p.left / twipsPerPixel, p.top / twipsPerPixel, p.width / twipsPerPixel,
                    p.height / twipsPerPixel};
    // An unknown name yields a null rectangle of zero width and height, with no error raised.
    return {};
}
