// The command-line input of every command: an integer, a real number, a text, a point, one
// keyword of a list, one entity of given classes or a selection of entities. Prompts and
// keywords are source texts, translated here; the host's result codes pass through.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/AcArray.h"

class AcRxClass;
class CGeometrijaSipke;
class CPoliLinija2d;
class CPoliLinija3d;
class CPovrsina3d;
class CTransform;

class COMMAND_API CAds
{
public:
    // Non-zero when a value was given (stored) or the input was empty (the value kept, as
    // shown in the prompt); zero when cancelled or in error.
    static int GetInt(CString prompt, int& value);
    static int GetDouble(CString prompt, double& value);
    // Non-zero only when a text was given (it may be empty); text is replaced only then.
    static int GetText(CString prompt, int spacesAllowed, CString& text);
    // One keyword of the list: non-zero when one was chosen (index set) or the input was empty
    // (index kept, the default); with index -1 empty input is not taken.
    static int GetOption(CString prompt, CString keywords, int& index);

    // A point through the point jig, with a rubber band from basePoint when given: RTNORM with
    // the point (moved by the active point modifier), RTKWORD with keywordIndex set (Enter
    // with a default keyword chooses it), RTNONE for Enter without one, RTCAN.
    static int GetPoint3d(CString prompt, CString keywords, int& keywordIndex, CTacka& point,
                          const CTacka* basePoint);

    // One entity of the class (or derived from it), picked at the prompt "\n<prompt>:"; picks of
    // other entities and picks that hit nothing ask again. The null id when cancelled, also by
    // an input error other than a miss. The pick point is in the current UCS.
    static CId SelectEntity(CString prompt, AcRxClass* cls);
    static CId SelectEntity(CString prompt, AcRxClass* cls, CTacka& pickPoint);
    static CId SelectEntity(CString prompt, const OCArray<AcRxClass*>& classes, CTacka& pickPoint);
    // As above with keywords (no default): a keyword gives the null id with keywordIndex set
    // (-1 for a text that is no keyword); an entity or a cancel sets keywordIndex to -1.
    static CId SelectEntity(CString prompt, CString keywords, const OCArray<AcRxClass*>& classes,
                            CTacka& pickPoint, int& keywordIndex);

    // The entities of a selection with the host's select and remove prompts (untranslated, up
    // to 255 characters used); empty when cancelled.
    static AcArray<AcDbObjectId> SelectEntities(const wchar_t* selectPrompt, const wchar_t* removePrompt);

    // The shape of a bar drawn, picked or dragged by the user, of the allowed kinds: 0 polyline,
    // picked chain, circle or spiral; 1 without the spiral; 2 polyline, rectangle or circle;
    // 3 as 0 or an existing bar (*existing set to 1, bar unchanged). 1 with bar set, 0 when
    // cancelled or refused (bar unchanged).
    static int GetGeometrijaSipke(CGeometrijaSipke& bar, unsigned allowedKinds, int* existing);
    // Lines and arcs drawn on at the bar's start or end: 1 with the bar extended, 0 when
    // cancelled (bar unchanged).
    static int DodajSegmenteSipki(CGeometrijaSipke& bar, bool atStart);

    // A closed planar outline without self-intersections, drawn by points, arcs, a rectangle or
    // a circle; the prefix goes before the point prompts. False, area unchanged, when cancelled.
    static bool GetPovrsina3d(CPovrsina3d& area, const CString& prefix);
    // A closed outline as a planar area: brought into its canonical plane, with the transform
    // from that plane to the drawing. False, area unchanged, when it encloses no area.
    static bool UPovrsinu(const CPoliLinija3d& outline, CPovrsina3d& area);
    // As GetPovrsina3d without a prefix, the first point offering the keywords given: those of
    // GetPovrsina3d ("Pravougaonik/Krug") and one more. 1 with the area, 2 when that one was
    // chosen, 0 when cancelled or refused (area unchanged).
    static int GetPovrsina3d_ili_Opcija(CPovrsina3d& area, const wchar_t* keywords);
    // As above, or an open polyline ("Kraj"): the outline in its own plane and the transform
    // from that plane to the drawing.
    static bool GetPovrsina3d_ili_Poli3d(CPoliLinija2d& outline, CTransform& toPlane);

private:
    // A chain of picked lines, arcs and lightweight polylines: a host result code, RTCAN when
    // the chain stays empty.
    static int SelectPolyline(CPoliLinija3d& chain);
};
