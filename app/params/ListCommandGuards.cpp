/*
 * Gives list commands their early-exit test and a scope object that clears the busy flag even on
 * an early return. The flag is not counted: the end of any scope sets 0.
 */
#include "app/params/ListCommandGuards.h"

#include "app/params/ListWindow.h"
#include "app/params/ParamRecord.h"
#include "app/params/ParamDefinitions.h"
#include "grid/GridModel.h"

bool NothingListed(ListWindow& window)
{
    return window.Grid().MaxRows() <= 0 || LoadedParamDefCount() <= 0;
}

ListBusyScope::ListBusyScope()
{
    Params().ListBusy = -1;
}

ListBusyScope::~ListBusyScope()
{
    Params().ListBusy = 0;
}
