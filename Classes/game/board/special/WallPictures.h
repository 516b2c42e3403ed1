// The pictures of the board's walls, in the order of the board's list: picture i belongs to wall i.
#pragma once

#include "Prelude.h"

class WallPicture;

class WallPictures {
public:
    // Null until the walls are shown.
    WallPicture* at(size_t index) const { return index < m_pictures.size() ? m_pictures[index] : nullptr; }
    const std::vector<WallPicture*>& all() const { return m_pictures; }
    void add(WallPicture* picture) { m_pictures.push_back(picture); }
    // The picture leaves the list; null when the wall had none.
    WallPicture* take(size_t index) {
        WallPicture* picture = at(index);
        if (picture) m_pictures.erase(m_pictures.begin() + std::ptrdiff_t(index));
        return picture;
    }
    std::vector<WallPicture*> takeAll() { return std::exchange(m_pictures, {}); }

private:
    std::vector<WallPicture*> m_pictures;
};
