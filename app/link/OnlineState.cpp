/*
 * Defines the program-wide ONLINE flag, which starts as OFFLINE.
 */
#include "app/link/OnlineState.h"

int OnlineFlag = 0;
