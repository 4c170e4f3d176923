// Control state routines of U_KALDO: whole groups of editors and buttons made
// editable or read-only, a control brought into view through its pages, a
// tool bar laid out by its buttons' tags and the deferral field of a tax
// situation. The routines go by the controls' class names, as the screens'
// classes name them (a class or any descendant, or exactly the class where
// said).
#pragma once

#include <QString>

namespace vcl {
class TControl;
class TToolBar;
class TWinControl;
}

namespace kaldo {

// Each control of the container, depth first: edits (TEdit, TDBEdit) become
// read-only or editable; other edits and memos, buttons, radio groups, check
// boxes, date, look-up and currency editors and grids are enabled or disabled.
void HabilitaControles(vcl::TWinControl* container, bool habilita);
// The same, remembering by tag what it disabled: disabling marks every control
// enabled at that moment with `tag`; enabling touches only the controls with
// that tag, so a control that was disabled before stays disabled.
void HabilitaControlesTag(vcl::TWinControl* container, bool habilita, long long tag);
// Edits to LiberaEdicaoControle, buttons, check boxes and radio groups enabled
// only for modo 1; a container of more than one control is walked instead.
void LiberaEdicaoControles(vcl::TWinControl* container, int modo);
// One editor exactly of the editor classes: editable means enabled, not
// read-only, in the tab order and white; not editable, read-only, out of the
// tab order (a memo stays in it) and of the menu colour.
void LiberaEdicaoControle(vcl::TControl* controle, bool editavel);
void LiberaEdicao(vcl::TControl* controle, bool editavel);
// Shows every page on the way to the control and focuses it.
void FocaControle(vcl::TControl* controle);
// The tool bar's controls tagged 0, 1, 2 ... side by side from the left.
void OrganizaToolBar(vcl::TToolBar* toolBar);
// The deferral edit of an ICMS tax situation: enabled and white when the
// situation allows deferral (diferimento 1), else disabled, zeroed and of the
// menu colour. diferimento -1 reads it from KALDO_FIS.SITUACAO_TRIBUTARIA.
void HabilitaDiferimento(const QString& codigoSituacaoTributaria, vcl::TWinControl* edit, int diferimento);

} // namespace kaldo
