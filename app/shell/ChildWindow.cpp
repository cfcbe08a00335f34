/*
 * Assembles the ChildWindow records for windows without a link of their own, plain ones and
 * parameter lists.
 */
#include "app/shell/ChildWindow.h"

#include "app/paramfiles/ListFileWriter.h"
#include "app/paramfiles/XlsListFile.h"

namespace {

// Saves a list in the format its kind names. LoadFile is not overridden, so opening a file here is
// reported as not handled. The list is held by reference and must outlive this object.
class ListChildFiles : public ChildFiles {
public:
    explicit ListChildFiles(ListWindow& list) : list_(list) {}
    [[nodiscard]] bool SaveFile(FileKind kind, const QString& path, int oldFormat) override
    {
        switch (kind) {
        case FileKind::ListPrm:
            return SaveListFile(list_, path, oldFormat);
        case FileKind::ListCsv:
            return SaveListCsv(list_, path, oldFormat);
        case FileKind::ListXls:
            return ExportListXls(list_, path, oldFormat);
        default:
            return ChildFiles::SaveFile(kind, path, oldFormat);
        }
    }

private:
    ListWindow& list_;
};

}  // namespace

ChildWindow PlainWindow(QWidget* widget)
{
    return LinkedWindow(widget, std::make_unique<ChildCommands>());
}

ChildWindow ListChildWindow(QWidget* widget, ListWindow& list)
{
    ChildWindow child;
    child.Widget = widget;
    child.List = &list;
    child.Commands = std::make_unique<ChildCommands>();
    child.OwnFiles = std::make_unique<ListChildFiles>(list);
    // Points at the heap object OwnFiles owns, so it stays valid when the record is moved.
    child.Files = child.OwnFiles.get();
    return child;
}
