// The table of idiom pictures: one composition for each picture id of the level table.
#pragma once

#include <string>
#include <vector>

#include "games/challenge/guess_the_idiom/pictures/picture_model.h"

namespace GuessTheIdiom {

// Every composition, in level order.
const std::vector<IdiomPicture>& IdiomPictures();

// The composition drawn for a picture id, or nullptr when there is none.
const IdiomPicture* FindIdiomPicture(const std::string& id);

// The picture ids, in level order.
std::vector<std::string> IdiomPictureIds();

// The parts of the table, one file each so that no file grows too long to edit comfortably.
void AddPicturesLevels001To040(std::vector<IdiomPicture>& out);
void AddPicturesLevels041To080(std::vector<IdiomPicture>& out);
void AddPicturesLevels081To120(std::vector<IdiomPicture>& out);
void AddPicturesLevels121To161(std::vector<IdiomPicture>& out);

}  // namespace GuessTheIdiom
