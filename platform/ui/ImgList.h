// Image lists: images of one size that controls show by index.
#pragma once

#include "platform/sys/Classes.h"

#include <QImage>
#include <QList>

namespace vcl {

class TCustomImageList : public TComponent {
    VCL_CLASS(TCustomImageList, TComponent)
public:
    explicit TCustomImageList(TComponent* owner = nullptr) : TComponent(owner) {}
    int Width() const { return width_; }
    void SetWidth(int w) { width_ = w; }
    int Height() const { return height_; }
    void SetHeight(int h) { height_ = h; }
    int Count() const { return static_cast<int>(images_.size()); }
    // Adds the image scaled to the list's size; answers its index.
    int Add(const QImage& image) {
        images_ << image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return Count() - 1;
    }
    QImage Image(int index) const { return images_.value(index); }
    void Clear() { images_.clear(); }

private:
    int width_ = 16, height_ = 16;
    QList<QImage> images_;
};

class TImageList : public TCustomImageList {
    VCL_CLASS(TImageList, TCustomImageList)
public:
    using TCustomImageList::TCustomImageList;
};

} // namespace vcl
