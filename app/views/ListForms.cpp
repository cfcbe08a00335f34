/*
 * Maps a window kind to a newly built form owned by the caller; the context is moved into the one
 * form that is built and stays untouched for other kinds.
 */
#include "app/views/ListForms.h"

#include "app/views/frmAlllist.h"
#include "app/views/frmKinoulist.h"
#include "app/views/frmKobetulist.h"

std::unique_ptr<ListFormBase> CreateListForm(int kind, ListFormContext context)
{
    switch (kind) {
    case 1:
        return std::make_unique<frmAlllist>(std::move(context));
    case 2:
        return std::make_unique<frmKinoulist>(std::move(context));
    case 3:
        return std::make_unique<frmKobetulist1>(std::move(context));
    case 4:
        return std::make_unique<frmKobetulist2>(std::move(context));
    default:
        return nullptr;
    }
}
