/*
 * Defines the flag that the header declares extern, starting at 0.
 */
#include "app/params/ListBusy.h"

int ListBusy = 0;
