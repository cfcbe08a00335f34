// Building the constant text tables of References() once at start from the string
// table: window titles, unit texts, operation-mode names, status suffixes, short
// communication-error texts and the file-dialog filters.
#pragma once

// Fills every constant text table in the order start-up needs.
void BuildConstantTables();
