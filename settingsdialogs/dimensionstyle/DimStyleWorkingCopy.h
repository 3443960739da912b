// The working copy of the drawing's dimension styles that the styles dialog edits: the styles as
// the user edits them, a snapshot of the last committed state and, per class, where each working
// style stands in the snapshot. On closing it writes the working copy (applied) or the last
// commit (cancelled after a commit) into the drawing, or nothing.
#pragma once

#include "entitystore/DokumentStilKote.h"
#include "coresvc/IndexMapping.h"

struct SDimStyleWorkingCopy
{
    CDokumentStilKote m_working;
    CDokumentStilKote m_snapshot;
    bool m_bCommitted = false;
    bool m_bApplyOnClose = true;
    // Per class: for every working index the snapshot index of the same style, -1 for a style
    // added from the built-in default; a copy keeps its model's index but counts as new.
    CIndexMapping m_maps[CDokumentStilKote::kBrojKlasa];
    // Per class: the default style was deleted; its process-wide name is cleared when the copy is
    // applied, not before (Cancel keeps it).
    bool m_bResetDefault[CDokumentStilKote::kBrojKlasa] = {};
};

// Class c is 0 to 8, i an index of the working list of class c.
void gfnInitDimStyleWorkingCopy(SDimStyleWorkingCopy& copy);
void gfnCommitDimStyleWorkingCopy(SDimStyleWorkingCopy& copy);
void gfnSetApplyDimStylesOnClose(SDimStyleWorkingCopy& copy, bool apply);
// i >= 0 appends a copy of style i under a unique name, -1 the built-in default style.
void gfnAddDimStyle(SDimStyleWorkingCopy& copy, int c, int i);
void gfnRemoveDimStyle(SDimStyleWorkingCopy& copy, int c, int i);
// False for an empty class, for a class with at most one style not only of the drawing, and for
// a style in use.
bool gfnCanRemoveDimStyle(const SDimStyleWorkingCopy& copy, int c, int i);
// Back to the snapshot's data, and its name when no other style has taken it.
void gfnRevertDimStyle(SDimStyleWorkingCopy& copy, int c, int i);
// False for a new style; else whether its data, description, groups or name differ from the
// snapshot's.
bool gfnCanRevertDimStyle(const SDimStyleWorkingCopy& copy, int c, int i);
// True for a new style; else as gfnCanRevertDimStyle.
bool gfnIsDimStyleModified(const SDimStyleWorkingCopy& copy, int c, int i);
// Marks modified every model-space entity that carries a changed style: under its working name,
// or the snapshot's name of a renamed style.
void gfnTouchEntitiesOfChangedDimStyles(const SDimStyleWorkingCopy& copy);
// Called when the owner ends: writes back, touches and regenerates as the flags say.
void gfnCloseDimStyleWorkingCopy(SDimStyleWorkingCopy& copy);

// Equal data by image, and equal description and settings groups, which the image leaves out.
bool gfnIsDimStyleDataEqual(int c, const CFilerUser& a, const CFilerUser& b);

// Gives every model-space entity of class c that carries the style named staro (exact) the style
// named novo, in one transaction; the number of entities changed.
int gfnReplaceDimStyleInEntities(int c, const CString& staro, const CString& novo);
