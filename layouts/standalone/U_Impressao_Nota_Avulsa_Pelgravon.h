// The notes of key-list 0 (every origin) on the Pelgravon form of 66 × 140 at
// 17 cpi (export ex_impressao_nota_avulsa_pelgravon): no gate and no set-up;
// the items and the ICMS remarks in one list, 14 rows a form, continued over
// forms with carried totals; the instalments two a line; the workstation's
// time in every header; each note marked printed (series 'U' when the forms
// are controlled) without a commit of its own.
#pragma once

namespace vcl {
class TComponent;
class TRDprint;
}

namespace kaldo {

void Impressao_Nota_Avulsa_Pelgravon(vcl::TComponent* Owner, vcl::TRDprint* RD);

} // namespace kaldo
