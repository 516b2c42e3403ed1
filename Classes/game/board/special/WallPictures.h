// The pictures of the board's walls, each found by the two cells of its wall.
#pragma once

#include "game/board/special/WallPicture.h"

class WallPictures {
public:
    // The first picture of a wall on those cells; null when it has none, as before the walls are shown.
    WallPicture* on(const BoardInfo& wall) const {
        const auto found = std::ranges::find(m_pictures, wall, &WallPicture::wall);
        return found == m_pictures.end() ? nullptr : *found;
    }
    // In the order they were put up.
    const std::vector<WallPicture*>& all() const { return m_pictures; }
    void add(WallPicture* picture) { m_pictures.push_back(picture); }
    // The picture leaves the list; null when the wall had none.
    WallPicture* take(const BoardInfo& wall) {
        WallPicture* picture = on(wall);
        if (picture) std::erase(m_pictures, picture);
        return picture;
    }
    std::vector<WallPicture*> takeAll() { return std::exchange(m_pictures, {}); }

private:
    std::vector<WallPicture*> m_pictures;
};
