/*
 * Turns the user's answers into the steps of a drag. drag() calls the jig's sampler in a loop, the
 * sampler calls an acquire function, and those lead into Acquire, which takes one answer and sorts
 * it. Acquire reports by its return value and also through m_took, m_final and m_answered, so
 * drag() knows what was read even when the sampler returns something else. Drawings and cursors
 * collect in lists shared by all jigs until the Take functions empty them.
 */
#include "host/AcEdJig.h"
#include "host/AcDbEntity.h"
#include "host/Arx.h"
#include "host/EdInput.h"

#include <cmath>

namespace
{
std::vector<std::vector<AcGiWorldGeometry::Primitive>>& Drawings()
{
    static std::vector<std::vector<AcGiWorldGeometry::Primitive>> drawings;
    return drawings;
}

std::vector<int>& Cursors()
{
    static std::vector<int> cursors;
    return cursors;
}

} // namespace

void AcEdJig::setSpecialCursorType(CursorType cursor)
{
    m_cursor = cursor;
    Cursors().push_back(cursor);
}

AcEdJig::DragStatus AcEdJig::drag()
{
    m_dragging = true;
    acutPrintf(L"%s", m_prompt.c_str());
    DragStatus status = kCancel;
    for (;;)
    {
        // Acquire leaves m_final and m_answered alone on a cancel, so values from the previous
        // sample would otherwise survive into this one.
        m_took = m_final = m_answered = false;
        status = sampler();
        if (!m_took)
        {
            // A sampler that read nothing: the host takes the answer itself.
            AcGePoint3d point;
            double value = 0;
            // The point is dropped and only the status counts. Without this, the default
            // sampler(), which reads nothing and returns kNoChange, would loop here without end.
            status = Acquire(EAcquire::Point, nullptr, point, value);
        }
        // A keyword or an empty answer ends the drag, whatever the sampler made of it.
        if (m_answered || (status != kNormal && status != kNoChange)) break;
        if (status == kNormal)
        {
            update();
            // The final answer still updates the jig but records no drawing; only the samples
            // before it do.
            if (!m_final && entity())
            {
                AcGiWorldDraw draw;
                entity()->worldDraw(&draw);
                Drawings().push_back(draw.geometry().primitives());
            }
        }
        // A final answer gives kNormal even when the sampler called it kNoChange.
        if (m_final)
        {
            status = kNormal;
            break;
        }
    }
    m_dragging = false;
    return status;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point)
{
    double value = 0;
    return Acquire(EAcquire::Point, nullptr, point, value);
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& base)
{
    double value = 0;
    return Acquire(EAcquire::Point, &base, point, value);
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& base)
{
    AcGePoint3d point;
    return Acquire(EAcquire::Angle, &base, point, angle);
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& base)
{
    AcGePoint3d point;
    return Acquire(EAcquire::Dist, &base, point, distance);
}

AcEdJig::DragStatus AcEdJig::Acquire(EAcquire kind, const AcGePoint3d* base, AcGePoint3d& point,
                                     double& value)
{
    m_took = true;
    AcGePoint3d answerPoint, world;
    double answerValue = 0;
    bool isPoint = false, final = true;
    const int rc = host::TakeAnswer(
        m_dragging ? m_prompt.c_str() : L"",
        [&](const std::vector<std::wstring>& words, int& rc, std::wstring& refusal)
        {
            // Set anew on each call, so that a refused "drag" line leaves no final = false behind
            // for a later answer.
            isPoint = false;
            final = true;
            const std::wstring& word = words[0];
            if (words.size() == 1 && word == L"enter")
            {
                rc = kNull;
                return (m_controls & kNullResponseAccepted) != 0;
            }
            if (words.size() != 2) return false;
            if (word == L"kw" || word == L"text")
            {
                int index = -1;
                // Index 0 gives kKW1 and index 29 gives kKW30; a higher index, an unknown word and
                // any "text" answer give kOther.
                const std::wstring keyword =
                    word == L"kw" ? host::MatchKeyword(m_keywords, words[1], &index) : L"";
                // The drag statuses name 30 keywords at most.
                rc = keyword.empty() || index >= kKW30 ? kOther : kKW1 + index;
                host::SetLastInput(keyword.empty() ? words[1] : keyword);
                return true;
            }
            rc = kNormal;
            if (word == L"pt" || (word == L"drag" && m_dragging))
            {
                final = word == L"pt";
                isPoint = true;
                if (!host::ReadPoint(words[1], answerPoint, world, refusal)) return false;
                if (kind == EAcquire::Angle)
                {
                    // The angle is measured in the UCS, so the world base is converted first: base
                    // (0,0) and point (0,5) there give atan2(5, 0), a quarter turn. The distance
                    // below compares world points instead.
                    const AcGePoint3d from = host::WorldToUcs(*base);
                    answerValue = std::atan2(answerPoint.y - from.y, answerPoint.x - from.x);
                }
                else if (kind == EAcquire::Dist)
                    answerValue = world.distanceTo(*base);
                // What is measured to the point may overflow where the point does not.
                if (!std::isfinite(answerValue)) refusal = host::kPointOutOfRange;
                return std::isfinite(answerValue);
            }
            if ((word == L"angle" && kind == EAcquire::Angle) || (word == L"dist" && kind == EAcquire::Dist))
            {
                if (!host::ReadReal(words[1], answerValue, refusal)) return false;
                if (word == L"angle") answerValue *= M_PI / 180.0;
                return true;
            }
            return false;
        },
        !m_dragging);
    if (rc == RTCAN) return kCancel;
    // kOther is not counted here, so other text ends the drag only when the sampler passes that
    // status on.
    m_answered = rc == kNull || (rc >= kKW1 && rc <= kKW30);
    if (rc != kNormal) return static_cast<DragStatus>(rc);
    m_final = final;
    // The caller's variable is written only from here on, so a cancel, a keyword or an empty
    // answer leaves it as it was.
    if (isPoint && kind == EAcquire::Point) point = world;
    if (kind != EAcquire::Point) value = answerValue;
    return kNormal;
}

namespace host
{
std::vector<std::vector<AcGiWorldGeometry::Primitive>> TakeJigDrawings()
{
    std::vector<std::vector<AcGiWorldGeometry::Primitive>> drawings;
    drawings.swap(Drawings());
    return drawings;
}

std::vector<int> TakeJigCursors()
{
    std::vector<int> cursors;
    cursors.swap(Cursors());
    return cursors;
}
} // namespace host
