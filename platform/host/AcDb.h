// Error statuses, drawing-format versions and result buffers of the host's database.
#pragma once

#include "classlib/Types.h"

namespace Acad
{
enum ErrorStatus
{
    eOk = 0,
    eNotImplementedYet = 1,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eBufferTooSmall = 7,
    eInvalidDxfCode = 52,
    // An index outside what it indexes.
    eInvalidIndex = 39,
    eEndOfFile = 56,
    eAlreadyInDb = 4,
    eNotInDatabase = 6,
    eWasErased = 84,
    eOnLockedLayer = 87,
    eFileNotFound = 80,
    // The file is open in the host, which does not let it be read beside.
    eFileSharingViolation = 98,
    eNullObjectId = 5,
    // The host refuses a registration (a point monitor).
    eRefused = 23,
    eNotThatKindOfClass = 24,
    // A count or size read from a drawing is negative.
    eNegativeValue = 29,
    eNotOpenForWrite = 61,
    eWasOpenForWrite = 82,
    eWasOpenForRead = 83,
    eWasNotOpenForWrite = 89,
    eHadMultipleReaders = 92,
    // Geometry that spans nothing: a curve without a vertex, an area that cannot be formed.
    eDegenerateGeometry = 150,
    eBadDxfSequence = 151,
    // Points that do not lie in one plane.
    eNonPlanarEntity = 158,
    // A curve without a segment to extend.
    eCannotExtend = 180,
    // The object belongs to no document that can be locked.
    eNoDatabase = 160,
    // The document is locked by another context.
    eLockViolation = 395,
    eMakeMeProxy = 301,
    eKeyNotFound = 1001,
    eDuplicateKey = 1002,
};
}

// The host's name of a status ("eOk", "eWasErased" ...); "Unknown error" for one it lacks.
const wchar_t* acadErrorStatusText(Acad::ErrorStatus status);

namespace AcDb
{
// Drawing-format versions; the numbers below kDHL_2100 are the 2004 format and older.
enum AcDbDwgVersion
{
    kDHL_1015 = 23,
    kDHL_1500 = 25,
    kDHL_1800 = 26,
    kDHL_2100 = 27,
    kDHL_2400 = 29,
    kDHL_CURRENT = kDHL_2400,
};
enum MaintenanceReleaseVersion
{
    kMReleaseCurrent = 0,
};
enum FilerType
{
    kFileFiler = 0,
    kCopyFiler = 1,
    kUndoFiler = 2,
    kDeepCloneFiler = 8,
    kWblockCloneFiler = 9,
};
// Whether an entity lies in one plane, or on one line.
enum Planarity
{
    kNonPlanar = 0,
    kPlanar = 1,
    kLinear = 2,
};
// How a single-line text stands on its alignment point, across and up.
enum TextHorzMode : int
{
    kTextLeft = 0,
    kTextCenter = 1,
    kTextRight = 2,
    kTextAlign = 3,
    kTextMid = 4,
    kTextFit = 5,
};
enum TextVertMode : int
{
    kTextBase = 0,
    kTextBottom = 1,
    kTextVertMid = 2,
    kTextTop = 3,
};
} // namespace AcDb

namespace AcDb
{
// Which operands of an entity intersection run on past their ends (a line unbounded, an arc
// its whole circle).
enum Intersect
{
    kOnBothOperands = 0,
    kExtendThis = 1,
    kExtendArg = 2,
    kExtendBoth = 3,
};
} // namespace AcDb

namespace Adesk
{
typedef int8_t Int8;
typedef uint8_t UInt8;
typedef int16_t Int16;
typedef uint16_t UInt16;
typedef int32_t Int32;
typedef uint32_t UInt32;
typedef int64_t Int64;
typedef bool Boolean;
// Pointer-sized integers (selection markers).
typedef intptr_t LongPtr;
} // namespace Adesk

// Kinds of values in a result buffer, chosen by the group code.
enum ERbType
{
    RTNONE = 5000,
    RTREAL = 5001,
    RTPOINT = 5002,
    RTSHORT = 5003,
    RTSTR = 5005,
    // An entity name (ads_name, two 64-bit words).
    RTENAME = 5006,
    RT3DPOINT = 5009,
    RTLONG = 5010,
    // An entity type name (DXF group 0) in a selection filter.
    RTDXF0 = 5020,
};

// Results of the host's editor functions (RTNONE above: empty input).
enum EEdResult
{
    RTNORM = 5100,
    RTERROR = -5001,
    RTCAN = -5002,
    RTKWORD = -5005,
};

struct ads_binary
{
    short clen;
    char* buf;
};

union ads_u_val
{
    double rreal;
    double rpoint[3];
    short rint;
    wchar_t* rstring;
    int32_t rlong;
    int64_t rlname[2];
    ads_binary rbinary;
};

// One group of a DXF stream: its group code and value.
struct resbuf
{
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

// Releases text that the host allocated for the caller.
void acutDelBuffer(wchar_t*& buffer);
