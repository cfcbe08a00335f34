// Printing one document: the print dialog unless the last confirmed settings are
// used at once, then the machine-information page on the line printer in the grid's
// font and the grid through the grid print, as two print jobs. A part that fails is
// reported in a box titled with the document's caption, and no later part prints.
#pragma once

class frmPrFile;
struct EditorSession;

void PrintDocument(EditorSession& session, frmPrFile& document, bool noDialog = false);
