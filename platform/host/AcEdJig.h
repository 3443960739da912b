// The host's drag class. drag() shows the display prompt and runs the jig's sampler on the
// user's input: each sample ("drag" line) that changed something updates the jig and draws its
// entity (recorded), until an answer ends the drag. The acquire functions read the input of
// the sampler; called outside a drag they take one answer themselves.
#pragma once

#include "host/AcGiWorldDraw.h"
#include "host/RxObject.h"
#include "host/ge/AcGePoint3d.h"

#include <string>
#include <vector>

class AcDbEntity;
class AcDbDimData;
template <class T> class AcArray;
typedef AcArray<AcDbDimData*> AcDbDimDataPtrArray;

class AcEdJig : public AcRxObject
{
public:
    enum DragStatus
    {
        kNoChange = -6,
        kCancel = -4,
        kOther = -3,
        kNull = -1,
        kNormal = 0,
        kKW1 = 1,
        kKW30 = 30,
    };
    enum UserInputControls
    {
        kGovernedByOrthoMode = 1,
        kNullResponseAccepted = 2,
        kAccept3dCoordinates = 128,
    };
    enum CursorType
    {
        kNoSpecialCursor = -1,
        kCrosshair = 0,
        kRubberBand = 2,
        kTargetBox = 4,
        kCrosshairDashed = 12,
    };

    AcEdJig() = default;
    ~AcEdJig() override = default;

    // Runs the drag: kNormal for an accepted input, kKW1 + i for keyword i of the list, kNull
    // for Enter (only with kNullResponseAccepted), kCancel for Esc or the end of the script,
    // kOther for any other text. A keyword or an empty answer ends the drag with what the
    // sampler returned for it.
    DragStatus drag();
    virtual DragStatus sampler() { return kNoChange; }
    virtual Adesk::Boolean update() { return true; }
    virtual AcDbEntity* entity() const { return nullptr; }
    virtual AcDbDimDataPtrArray* dimData(double /*dimScale*/) { return nullptr; }
    virtual Acad::ErrorStatus setDimValue(const AcDbDimData*, double) { return Acad::eOk; }

    const wchar_t* dispPrompt() const { return m_prompt.c_str(); }
    void setDispPrompt(const wchar_t* prompt) { m_prompt = prompt ? prompt : L""; }
    const wchar_t* keywordList() const { return m_keywords.c_str(); }
    // "KEYWORD,abbreviation " entries, as acedInitGet takes them.
    void setKeywordList(const wchar_t* keywords) { m_keywords = keywords ? keywords : L""; }
    UserInputControls userInputControls() const { return m_controls; }
    void setUserInputControls(UserInputControls controls) { m_controls = controls; }
    CursorType specialCursorType() const { return m_cursor; }
    // Recorded (host::TakeJigCursors).
    void setSpecialCursorType(CursorType cursor);

    // A point in the world (answers are given in the UCS).
    DragStatus acquirePoint(AcGePoint3d& point);
    DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& base);
    // The angle in the UCS plane from its x axis, radians; a point gives the angle from base.
    DragStatus acquireAngle(double& angle, const AcGePoint3d& base);
    // A distance; a point gives its distance from base.
    DragStatus acquireDist(double& distance, const AcGePoint3d& base);

private:
    enum class EAcquire
    {
        Point,
        Angle,
        Dist
    };
    // Reads the answer of one acquire; value gets the point (world), angle or distance.
    DragStatus Acquire(EAcquire kind, const AcGePoint3d* base, AcGePoint3d& point, double& value);

    std::wstring m_prompt;
    std::wstring m_keywords;
    UserInputControls m_controls = static_cast<UserInputControls>(0);
    CursorType m_cursor = kNoSpecialCursor;
    // While drag() runs: the sampler took an input, and whether it was the final one.
    bool m_dragging = false;
    bool m_took = false;
    bool m_final = false;
    // The sampler took a keyword or an empty answer.
    bool m_answered = false;
};

namespace host
{
// What the jigs' entities drew after each sample that changed them, one list each, in order.
std::vector<std::vector<AcGiWorldGeometry::Primitive>> TakeJigDrawings();
// The special cursors the jigs set, in order.
std::vector<int> TakeJigCursors();
} // namespace host
