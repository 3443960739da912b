// The file a drawing was read from, as the reader was given it; empty for a new drawing. Kept
// beside the database by its serial, so a destroyed drawing leaves nothing to look up.
#pragma once

class AcDbDatabase;

const wchar_t* DrawingFileName(const AcDbDatabase* db);
void SetDrawingFileName(const AcDbDatabase* db, const wchar_t* fileName);
