// The comment the analysis program keeps at the head of an exchange file, as the file dialog
// shows it.
#pragma once

#include "classlib/CString.h"

class AFiler;

// The longest comment shown; the rest is cut off.
constexpr int kNajduziKomentar = 200;

// From an open filer at the data block's start: the two leading ints, then the comment. Empty
// when a field cannot be read (a length beyond the data gives no comment, never a buffer of
// that size).
CString KomentarRazmene(AFiler& filer);
// The same of the file at path; empty when it is no filer file or cannot be opened.
CString KomentarFajlaRazmene(CString const& path);
