// The drawing settings of the legacy entities: a colour per entity kind, the four legacy text
// styles and their heights. One record for the module, with its built-in values (no settings
// file is read).
#pragma once

#include "host/AcDb.h"

class AcDbDatabase;

class ClSettings
{
public:
    // Sub-kind 0: the colour of kind 0 to 11; other sub-kinds fixed colour indices; kinds above
    // 11 (and negative ones) 8.
    static int GetValue(int kind, int subKind);
    static int GetKind2(int subKind) { return GetValue(2, subKind); }
    static int GetKind3(int subKind) { return GetValue(3, subKind); }
    static int GetKind4(int subKind) { return GetValue(4, subKind); }
    static int GetKind7(int subKind) { return GetValue(7, subKind); }
    static int GetKind8(int subKind) { return GetValue(8, subKind); }
    static int GetKind9(int subKind) { return GetValue(9, subKind); }
    static int GetKind10(int subKind) { return GetValue(10, subKind); }
    static int GetKind11(int subKind) { return GetValue(11, subKind); }

    // The label height ("S3TS2", kept in tenths) times the factor.
    static double ScaleTextHeight(double factor);
    // The point heights of "S3TS3" and "S3TS4" in drawing units.
    static double GetTS3Height();
    static double GetTS4Height();
    // Takes the heights of "S3TS2" and "S3TS1" back from the working drawing; the label height
    // in tenths.
    static double RefreshHeights();
    // RefreshHeights times the working drawing's legacy scale, times 0.1.
    static double GetScaledTextHeight();
    static int GetGripVrednost();
    // 1 switches the grip editing of the legacy entities off; Reset brings back 0.
    static void SetGripVrednost(int v);

    // Adds "S3TS2", "S3TS1", "S3TS3", "S3TS4" to the drawing (the working one when none is
    // given) where it lacks them; styles it has stay as they are. The first failed host call.
    static Acad::ErrorStatus CreateTextStyles(AcDbDatabase* db = nullptr);

    // Where the legacy scale of a drawing comes from (the root object's, set at registration);
    // without one the scale is 1.
    using DrawingScaleSource = double (*)(AcDbDatabase*);
    static void SetDrawingScaleSource(DrawingScaleSource source);

    // The font of a legacy style ("S3TS1" to "S3TS4") as a settings set gives it; false for
    // another name.
    static bool SetFont(const wchar_t* style, const wchar_t* font);
    // The built-in values back (the tests change the heights through the drawing).
    static void Reset();

private:
    struct SPodaci;
    static SPodaci& Podaci();
};
