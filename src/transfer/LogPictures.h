#pragma once

#include <string>

// The cuttings pictures the log lists and shows, as transfer copies pictures in and out.
class LogPictures {
public:
    // The folder the log takes the well's pictures from, ending in a separator; "" until a well
    // names it.
    virtual std::string PictureFolder() const = 0;
    virtual void SetPictureFolder(const std::string& folder) = 0;
    // The log has listed the pictures of its folder.
    virtual bool PicturesListed() const = 0;
    // Lists the folder's pictures again, for pictures that arrived.
    virtual void ListPictures() = 0;

protected:
    ~LogPictures() = default;
};
