// Shared by the lists of this area.
#pragma once

#include "Prelude.h"

// A spare cell of that reuse id, or else a new one made from `arguments`.
template <class Cell, class... Arguments>
Cell* spareOrNewCell(TableView& table, int reuseId, const Arguments&... arguments) {
    if (auto* spare = table.dequeueCell<Cell>(reuseId)) return spare;
    auto* cell = Cell::create(arguments...);
    cell->setReuseId(reuseId);
    return cell;
}

// The same, with `data` set.
template <class Cell, class Data, class... Arguments>
TableCell* filledCell(TableView& table, int reuseId, const Data& data, const Arguments&... arguments) {
    auto* cell = spareOrNewCell<Cell>(table, reuseId, arguments...);
    cell->SetData(data);
    return cell;
}
