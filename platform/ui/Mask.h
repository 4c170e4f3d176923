// Edits with Delphi edit masks ("99.999.999/9999-99;0;_").
#pragma once

#include "platform/ui/StdCtrls.h"

namespace vcl {

VCL_EXCEPTION_CLASS(EDBEditError, Exception)

class TCustomMaskEdit : public TCustomEdit {
    VCL_CLASS(TCustomMaskEdit, TCustomEdit)
public:
    QString EditMask() const { return editMask_; }
    void SetEditMask(const QString& mask);
    bool IsMasked() const { return !maskPart_.isEmpty(); }
    // The value: without the literals when the mask's save-literals flag is 0.
    QString Text() const override;
    void SetText(const QString& t) override;
    // What the edit shows, blanks included.
    QString EditText() const;
    void SetEditText(const QString& t);
    // Delphi's ValidateEdit: a modified edit whose required places are not
    // all filled raises EDBEditError.
    void ValidateEdit();
    void DoExit() override;

protected:
    explicit TCustomMaskEdit(TComponent* owner);

private:
    QString editMask_;
    QString maskPart_;
};

class TMaskEdit : public TCustomMaskEdit {
    VCL_CLASS(TMaskEdit, TCustomMaskEdit)
public:
    explicit TMaskEdit(TComponent* owner) : TCustomMaskEdit(owner) {}
};

// Delphi's mask in Qt's input-mask notation (for the widget's typing rules).
QString QtInputMask(const QString& delphiMask);

} // namespace vcl
