// Marks a text that reaches the translator later, from a table, a variable or a dialog, so that
// the build gathers it into the product's dictionary. The text itself is unchanged.
#pragma once

#define ZA_PREVOD(tekst) tekst
