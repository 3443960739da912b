// The regulation converter: maps the legacy standard's steels onto the drawing's regulation.
#pragma once

// Holds the steel mapping of one conversion; built with none prepared.
class CKonvertorPropisa
{
};
