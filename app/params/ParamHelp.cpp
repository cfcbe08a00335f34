/*
 * Finds a parameter's help context through the shared definitions and passes it, with the help
 * file path from the settings, to a replaceable opener. Until SetHelpOpener has run, opening help
 * does nothing, though contexts are still computed and returned.
 */
#include "app/params/ParamHelp.h"

#include "app/core/Settings.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "grid/GridModel.h"
#include "modelfile/CommaItems.h"

namespace {

HelpOpener& Opener()
{
    // Built on first use and empty until installed, which OpenHelp tests for.
    static HelpOpener opener;
    return opener;
}

}  // namespace

void SetHelpOpener(HelpOpener opener)
{
    Opener() = std::move(opener);
}

long ParamHelpId(int paramNo)
{
    const int j = FindParamDefPosition(paramNo);
    return j < 0 ? 1 : Params().ParamDefs[static_cast<std::size_t>(j)].HelpId;
}

void SetGridHelpId(GridModel& grid, int paramNo)
{
    grid.SetHelpContext(ParamHelpId(paramNo));
}

void OpenHelp(long context)
{
    if (Opener()) {
        Opener()(Settings().HelpFilePath, context);
    }
}

long HelpOnSelectedParam(int rowCount, const QString& paramText)
{
    Params().ListBusy = -1;
    long context = 0;
    if (rowCount > 0) {
        const auto value = WholeNumber(paramText.toStdString());
        // Blank text, or text either conversion refuses, is looked up as -1, which gives context 1
        // unless a definition has that number.
        const auto number = value && !paramText.trimmed().isEmpty() ? ToInteger(*value) : std::nullopt;
        context = ParamHelpId(number ? *number : -1);
        OpenHelp(context);
    }
    Params().ListBusy = 0;
    return context;
}
