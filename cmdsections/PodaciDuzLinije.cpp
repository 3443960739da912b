/*
 * Copies the global bar appearance, so edits here leave that global unchanged.
 */
#include "cmdsections/PodaciDuzLinije.h"

CPodaciDuzLinije::CPodaciDuzLinije() : m_parametriPrikaza(g_parametriIzgledaSipkePopPresek) {}
