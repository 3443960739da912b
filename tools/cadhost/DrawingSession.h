// The drawing of the host program: its working database from before the plug-in hears of it
// until after, and the script words that save it and open another.
#pragma once

#include "host/DbDatabase.h"

#include <memory>
#include <string>

class CDrawingSession
{
public:
    // Makes the working database: a new drawing, or the drawing read from the file. False,
    // with the reason printed, when the file cannot be read.
    bool Start(const std::wstring& openPath);
    // Destroys the working database (after the plug-in has closed the drawing).
    void End();
    // The packet of the drawing messages.
    void* Packet() { return &m_drawing; }

    // Runs "SAVEAS <file>", "OPEN <file>" and "OPENBESIDE <file>" (the rest of the line, double
    // quotes allowed), "SWITCH" and
    // "UCS [<origin> <x axis> <y axis>]", "HOVER <point>", "GRIPMOVE <entity> <index> <offset>"
    // and "PLOT <file> [<corner> <corner>]";
    // false for any other line.
    bool RunScriptLine(const std::wstring& line);

private:
    void SaveAs(const std::wstring& file);
    void Open(const std::wstring& file);
    void OpenBeside(const std::wstring& file);
    void Switch();
    // The drawing read from the file; null, with the reason printed, when it cannot be read.
    static std::unique_ptr<AcDbDatabase> Read(const std::wstring& file);
    void SetUcs(const std::wstring& rest);
    void Hover(const std::wstring& rest);
    void GripMove(const std::wstring& rest);
    void Plot(const std::wstring& rest);

    std::unique_ptr<AcDbDatabase> m_db;
    int m_drawing = 1;
    // The drawing open beside the working one, with its own packet.
    std::unique_ptr<AcDbDatabase> m_beside;
    int m_besideDrawing = 2;
};
