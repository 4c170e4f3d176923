// TComponent: name, tag, owner and owned components, class name and ancestry.
// Datasets, controls, forms and report objects all derive from it, so screens
// can walk their components as the original did.
#pragma once

#include <QString>
#include <functional>
#include <string_view>
#include <vector>

namespace vcl {

// Declares the Delphi class name and ancestry of a component class:
//   class TEdit : public TWinControl { VCL_CLASS(TEdit, TWinControl) ... };
#define VCL_CLASS(Name, Parent)                                                      \
public:                                                                              \
    static constexpr const char* StaticClassName() { return #Name; }                \
    const char* ClassName() const override { return #Name; }                        \
    bool InheritsFrom(std::string_view cls) const override {                         \
        return cls == #Name || Parent::InheritsFrom(cls);                            \
    }                                                                                \
                                                                                     \
private:

class TComponent {
public:
    explicit TComponent(TComponent* owner = nullptr);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    static constexpr const char* StaticClassName() { return "TComponent"; }
    virtual const char* ClassName() const { return "TComponent"; }
    // True when this object's class is `cls` or derives from it (Delphi's
    // InheritsFrom / the `is` operator by class name).
    virtual bool InheritsFrom(std::string_view cls) const { return cls == "TComponent"; }
    bool ClassNameIs(std::string_view cls) const { return cls == ClassName(); }

    const QString& Name() const { return name_; }
    virtual void SetName(const QString& name);
    long long Tag() const { return tag_; }
    void SetTag(long long t) { tag_ = t; }

    TComponent* Owner() const { return owner_; }
    // Owned components in creation order.
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
    const std::vector<TComponent*>& ComponentList() const { return components_; }
    int ComponentIndex() const;
    // Case-insensitive, among the directly owned components; nullptr when absent.
    TComponent* FindComponent(const QString& name) const;

    void InsertComponent(TComponent* c);
    void RemoveComponent(TComponent* c);

    // True while the destructor runs (Delphi's csDestroying).
    bool Destroying() const { return destroying_; }

protected:
    // Derived destructors that must free owned components before their own
    // members go call this first; the base destructor then finds none left.
    void DestroyComponents();

private:
    QString name_;
    long long tag_ = 0;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    bool destroying_ = false;
};

// Delphi's Classes.TNotifyEvent and TAlignment, shared by datasets and controls.
using TNotifyEvent = std::function<void(TComponent* Sender)>;
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Delphi's `is`: the component is of class T or a descendant.
template <class T>
T* As(TComponent* c) { return dynamic_cast<T*>(c); }

} // namespace vcl
