// Assembles the idiom picture table from its parts and looks pictures up by id.
#include "games/challenge/guess_the_idiom/pictures/idiom_pictures.h"

namespace GuessTheIdiom {

// Built on the first call and constant afterwards, so references and pointers into it stay valid
// while the program runs.
const std::vector<IdiomPicture>& IdiomPictures() {
    static const std::vector<IdiomPicture> table = [] {
        std::vector<IdiomPicture> all;
        // Each part appends to the same vector, so the order of these calls sets the order of
        // IdiomPictureIds.
        AddPicturesLevels001To040(all);
        AddPicturesLevels041To080(all);
        AddPicturesLevels081To120(all);
        AddPicturesLevels121To161(all);
        return all;
    }();
    return table;
}

const IdiomPicture* FindIdiomPicture(const std::string& id) {
    // A linear search; the first match wins.
    for (const IdiomPicture& picture : IdiomPictures()) {
        if (picture.mId == id) return &picture;
    }
    return nullptr;
}

std::vector<std::string> IdiomPictureIds() {
    std::vector<std::string> ids;
    for (const IdiomPicture& picture : IdiomPictures()) ids.push_back(picture.mId);
    return ids;
}

}  // namespace GuessTheIdiom
