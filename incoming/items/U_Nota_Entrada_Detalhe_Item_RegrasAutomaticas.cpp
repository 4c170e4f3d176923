// The item editor's automatic incoming taxes: from the configured start day
// on (never for a return category) the item's CFOP, situations, rates and
// credits come from the rule tables when its material is left; each value
// goes through the field's own enter and exit handlers and its field stays
// locked. A missing rule leaves every tax field empty and locked.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "incoming/items/U_MsgRegraNaoLocalizada.h"
#include "incoming/xml_import/U_RegraImpostoEntrada.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

constexpr const char* kCategoria = R"(SELECT /*PRG #1757*/ COALESCE(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO,
       COALESCE(NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS, COALESCE(NFE_ESTORNO, 0) NFE_ESTORNO,
       COALESCE(DEVOLUCAO, 0) DEVOLUCAO
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

// A null dataset, an absent field and a null value all give 0, so a caller cannot tell them apart;
// a missing category, for instance, is searched as category 0.
double Num(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

QString Texto(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

// The rule's value at a position: Null past its end.
Variant Em(const TRetornaRegra& r, int pos) { return pos < r.size() ? r.at(pos) : Variant(); }
// The value goes through its text, read with a decimal point whatever the locale: "12.5" gives
// 12.5, while "12,5", a null or a position past the end give 0. Callers test for > 0, so a rule's
// explicit zero counts the same as no value.
double NumEm(const TRetornaRegra& r, int pos) {
    const Variant v = Em(r, pos);
    if (VarIsNull(v)) return 0;
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    return ok ? d : 0;
}
// Situation codes are tested through this text and not through NumEm, because "00" is a code in
// its own right: its text is not empty, though its number is 0.
QString TextoEm(const TRetornaRegra& r, int pos) {
    const Variant v = Em(r, pos);
    return VarIsNull(v) ? QString() : v.toString();
}
// A credit flag as the whole number of its text, 0 when it is none.
int InteiroEm(const TRetornaRegra& r, int pos) {
    bool ok = false;
    const int n = TextoEm(r, pos).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Works both ways: false enables the controls again. AplicaRegrasImpostoEntrada relies on this to
// hand back a field that bloqueiaCamposImpostoEntrada had locked when the rule brings no value for
// it. Null controls are skipped.
void Trava(std::initializer_list<TControl*> cs, bool trava) {
    for (TControl* c : cs)
        if (c) c->SetEnabled(!trava);
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::corCamposImpostoEntrada(TColor cor) {
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit18, DBEdit20, DBEdit4, DBEdit16, edtIcmsDiferido, DBEdit45, DBEdit37,
                                                              DbEdtAliquotaRedAproveitamentoICMSST, edtALIQUOTA_ICMS_ST, DBEdit38, DBEdit5,
                                                              DBEdit49, DBEdit50, DBEdit51, DBEdit53, DBEdit54, DBEdit55, Edt_AliquotaEstadoOrigem})
        if (c) c->SetColor(cor);
}

// Locks the controls listed in limpaCamposImpostoEntrada plus the six credit check boxes, and
// changes no value. The lists are kept by hand, so a tax field added to one has to be considered
// for the others.
void TF_Nota_Entrada_Detalhe_Item_Novo::bloqueiaCamposImpostoEntrada() {
    Trava({DBEdit18, b_cfop, DBEdit20, b_STributaria, DBEdit4, DBEdit16, edtIcmsDiferido, DBEdit45, DBEdit37,
           DbEdtAliquotaRedAproveitamentoICMSST, edtALIQUOTA_ICMS_ST, Edt_AliquotaEstadoOrigem, DBLCBFormatoICMSST, DBEdit38, SpeedButton11,
           DBEdit5, DBEdit49, b_base_credito, DBEdit50, b_tipo_credito, DBEdit51, b_sit_pis_cofins, DBEdit53, DBEdit54, DBEdit55, cbIcms, cbIpi,
           cbPis, cbCofins, CBICMSST, cbxDifAliquota},
          true);
    corCamposImpostoEntrada(clBtnFace);
}

// Writing a field outside edit or insert raises in the dataset, so the clearing depends on its
// state; the locking and the colour do not. Clear leaves null, not 0.
void TF_Nota_Entrada_Detalhe_Item_Novo::limpaCamposImpostoEntrada() {
    TDataSet* i = MainTable;
    if (i && (i->State() == dsEdit || i->State() == dsInsert)) {
        for (const char* c : {"CODIGO_NATUREZA_OPERACAO", "DESCRICAO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA",
                              "DESCRICAO_SITUACAO_TRIBUTARIA", "ICMS", "REDUCAO_ICMS", "ICMS_DIFERIDO", "DIFERENCIAL_ALIQUOTA",
                              "ALIQUOTA_ICMS_INTERNO", "ALIQUOTA_REDUCAO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_ESTADO_ORIGEM",
                              "FORMATO_ICMS_ST_RETIDO", "SITUACAO_TRIBUTARIA_IPI", "DESCRICAO_SITUACAO_IPI", "IPI", "CODIGO_BASE_CREDITO",
                              "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO", "SITUACAO_TRIBUTARIA_PIS",
                              "DESCRICAO_SITUACAO_PIS_COFINS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
                              "CREDITO_PRESUMIDO_PIS_COFINS"})
            if (TField* f = i->FindField(QString::fromLatin1(c))) f->Clear();
    }
    Trava({DBEdit18, b_cfop, DBEdit20, b_STributaria, DBEdit4, DBEdit16, edtIcmsDiferido, DBEdit45, DBEdit37,
           DbEdtAliquotaRedAproveitamentoICMSST, edtALIQUOTA_ICMS_ST, Edt_AliquotaEstadoOrigem, DBLCBFormatoICMSST, DBEdit38, SpeedButton11,
           DBEdit5, DBEdit49, b_base_credito, DBEdit50, b_tipo_credito, DBEdit51, b_sit_pis_cofins, DBEdit53, DBEdit54, DBEdit55},
          true);
    corCamposImpostoEntrada(clBtnFace);
}

// Settles afresh whether this item takes the rules, from the category, the general switch and the
// entry date. A way out that answers no leaves vImpostoEntradaAutomatico false and hides the
// button; only the last path locks the fields. AplicaRegrasImpostoEntrada calls it first, so a
// changed header counts at the next run.
void TF_Nota_Entrada_Detalhe_Item_Novo::verificaImpostoEntradaAutomatico() {
    // 1
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kCategoria));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetAsFloat(Num(Cabecalho, "SEQUENCIAL_CATEGORIA_ENTRADA"));
    q.Open();
    // 2: a return never takes the rules.
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("DEVOLUCAO"))->AsFloat() != 0) {
        vImpostoEntradaAutomatico = false;
        btnVisualizaRegrasImpostos->SetVisible(false);
        return;
    }
    // 3
    vImpostoEntradaAutomatico = impostoEntradaAutomatico();
    if (!vImpostoEntradaAutomatico) {
        btnVisualizaRegrasImpostos->SetVisible(false);
        return;
    }
    // No configured start gives day 0, which no ordinary entry date precedes, so the rules then
    // apply without a lower limit.
    const Variant inicio = inicioImpostoEntradaAutomatico();
    vDataImpostoEntradaAutomatico = VarIsNull(inicio) ? 0 : inicio.toDouble();
    const double entrada = Cabecalho ? Cabecalho->FieldByName(QStringLiteral("DATA_ENTRADA"))->AsDateTime() : 0;
    // The whole part of a date value is its day and the fraction its time, so both are cut to the
    // day: a start of 45000.75 and an entry of 45000.25 both become 45000, and the rules apply on
    // that first day.
    if (std::floor(entrada) < std::floor(vDataImpostoEntradaAutomatico)) {
        vImpostoEntradaAutomatico = false;
        btnVisualizaRegrasImpostos->SetVisible(false);
        return;
    }
    btnVisualizaRegrasImpostos->SetVisible(true);
    bloqueiaCamposImpostoEntrada();
}

// True means the item may go on, with its rules applied or its taxes typed by hand; false means a
// rule was missing. An error does neither: it ends in Abort, which raises. The three searches run
// even when an earlier one found nothing, so one message can name all that is missing. The header
// must be present and the item's dataset must accept writes.
bool TF_Nota_Entrada_Detalhe_Item_Novo::AplicaRegrasImpostoEntrada() {
    verificaImpostoEntradaAutomatico();
    if (!vImpostoEntradaAutomatico) return true;
    TDataSet* i = MainTable;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    auto falha = [&](const char* texto, bool foca) {
        return [this, texto, foca](const Exception& e) {
            MessageDlg(QString::fromUtf8(texto) + u'\r' + e.Message(), mtError, TMsgDlgButtons() << mbOK);
            limpaCamposImpostoEntrada();
            if (foca) Foca(DBEdit1);
            Abort();
        };
    };
    // Enter, write, exit of one edit, then its lock.
    auto digita = [&](TDBEdit* e, void (TF_Nota_Entrada_Detalhe_Item_Novo::*entra)(TObject*),
                      void (TF_Nota_Entrada_Detalhe_Item_Novo::*sai)(TObject*), const char* campo, const Variant& v) {
        // The order is that of a user passing through the edit, with the edit itself as sender;
        // either handler may be null. The lock is not set here but by the Trava at the call, once
        // the exit handler is done.
        if (entra) (this->*entra)(e);
        f(campo)->SetValue(v);
        if (sai) (this->*sai)(e);
    };
    // The flag is written in any case, the box's handler and its lock only follow for a positive
    // value: "1" writes 1, runs Valor_Unitario and disables the box, while a null writes 0 and
    // does not touch the box.
    auto credito = [&](const TRetornaRegra& r, int pos, const char* campo, TControl* caixa) {
        f(campo)->SetAsInteger(InteiroEm(r, pos));
        if (NumEm(r, pos) > 0) {
            Valor_Unitario(caixa);
            caixa->SetEnabled(false);
        }
    };
    const int categoria = static_cast<int>(Num(Cabecalho, "SEQUENCIAL_CATEGORIA_ENTRADA"));
    const int classificacao = static_cast<int>(Num(i, "ID_CLASSIFICACAO_FISCAL"));
    const TDateTime entrada = Cabecalho->FieldByName(QStringLiteral("DATA_ENTRADA"))->AsDateTime();
    bool faltaIcms = false, faltaIpi = false, faltaPisCofins = false;
    using F = TF_Nota_Entrada_Detalhe_Item_Novo;
    // 1
    try {
        // The result is read by position and each search has its own layout: position 10 is the
        // ICMS rate here and the COFINS rate in the third section. A change of columns in a search
        // therefore needs the numbers of its section changed.
        const TRetornaRegra r = buscaRegraImpostoEntradaIcms(categoria, Texto(Cabecalho, "UF_CLIENTE_FORNECEDOR"), Texto(Cabecalho, "UF_EMPRESA"),
                                                             static_cast<int>(Num(Cabecalho, "NATUREZA_ESTABELECIMENTO")),
                                                             static_cast<int>(Num(Cabecalho, "ENQUADRAMENTO")), classificacao, entrada);
        if (IdRegra(r) <= 0) {
            faltaIcms = true;
        } else {
            if (TField* id = i->FindField(QStringLiteral("ID_PARAMETRO_IMP_ENT_ICMS"))) id->SetValue(Em(r, 0));
            const bool cfop = NumEm(r, 8) > 0;
            if (cfop) digita(DBEdit18, &F::DBEdit18Enter, &F::DBEdit18Exit, "CODIGO_NATUREZA_OPERACAO", Em(r, 8));
            // With no CFOP in the rule this reopens the edit and its button, locked until now, so
            // the user can type one. Most of the fields below follow the same pattern.
            Trava({DBEdit18, b_cfop}, cfop);
            const bool cst = !TextoEm(r, 9).isEmpty();
            if (cst) digita(DBEdit20, &F::DBEdit20Enter, &F::DBEdit20Exit, "CODIGO_SITUACAO_TRIBUTARIA", Em(r, 9));
            Trava({DBEdit20, b_STributaria}, cst);
            // Traced with a rate of 18: the handlers run around the write and DBEdit4 is locked.
            // With 0 or null nothing is written to ICMS here and DBEdit4 opens.
            if (NumEm(r, 10) > 0) digita(DBEdit4, &F::DBEdit4Enter, &F::DBEdit4Exit, "ICMS", Em(r, 10));
            Trava({DBEdit4}, NumEm(r, 10) > 0);
            if (NumEm(r, 11) > 0) digita(DBEdit16, &F::DBEdit16Enter, &F::DBEdit16Exit, "REDUCAO_ICMS", Em(r, 11));
            Trava({DBEdit16}, NumEm(r, 11) > 0);
            if (NumEm(r, 15) > 0) digita(edtIcmsDiferido, nullptr, &F::edtIcmsDiferidoExit, "ICMS_DIFERIDO", Em(r, 15));
            Trava({edtIcmsDiferido}, NumEm(r, 15) > 0);
            // Unlike its neighbours, this field is not reopened when the rule has no value: it
            // keeps the lock set by bloqueiaCamposImpostoEntrada.
            if (NumEm(r, 21) > 0) {
                digita(DBEdit45, nullptr, &F::DBEdit45Exit, "DIFERENCIAL_ALIQUOTA", Em(r, 21));
                Trava({DBEdit45}, true);
            }
            if (NumEm(r, 14) > 0) f("ALIQUOTA_REDUCAO_ICMS_ST")->SetValue(Em(r, 14));
            Trava({DbEdtAliquotaRedAproveitamentoICMSST}, NumEm(r, 14) > 0);
            if (NumEm(r, 13) > 0) f("ALIQUOTA_ICMS_ST")->SetValue(Em(r, 13));
            Trava({edtALIQUOTA_ICMS_ST}, NumEm(r, 13) > 0);
            credito(r, 22, "CREDITA_ICMS", cbIcms);
            credito(r, 23, "CREDITA_ICMS_ST", CBICMSST);
            credito(r, 24, "CREDITA_DIFERENCIAL_ALIQUOTA", cbxDifAliquota);
            // Written even when null, so a format from an earlier rule does not survive; the
            // list's handler runs only when there is a format.
            f("FORMATO_ICMS_ST_RETIDO")->SetValue(Em(r, 25));
            if (!TextoEm(r, 25).isEmpty()) {
                DBLCBFormatoICMSSTCloseUp(DBLCBFormatoICMSST);
                DBLCBFormatoICMSST->SetEnabled(false);
            }
            f("ALIQUOTA_ESTADO_ORIGEM")->SetValue(Em(r, 26));
            f("ALIQUOTA_ICMS_INTERNO")->SetValue(Em(r, 27));
            Trava({Edt_AliquotaEstadoOrigem, DBEdit37}, true);
        }
    } catch (const Exception& e) {
        falha("Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: ", true)(e);
    }
    // 2
    try {
        const TRetornaRegra r = buscaRegraImpostoEntradaIpi(categoria, classificacao, static_cast<int>(vIdEntidadeParte), entrada);
        if (IdRegra(r) <= 0) {
            faltaIpi = true;
        } else {
            if (TField* id = i->FindField(QStringLiteral("ID_PARAMETRO_IMP_ENT_IPI"))) id->SetValue(Em(r, 0));
            const bool cst = !TextoEm(r, 5).isEmpty();
            if (cst) digita(DBEdit38, &F::DBEdit38Enter, &F::DBEdit38Exit, "SITUACAO_TRIBUTARIA_IPI", Em(r, 5));
            Trava({DBEdit38, SpeedButton11}, cst);
            if (NumEm(r, 6) > 0) digita(DBEdit5, &F::DBEdit5Enter, &F::DBEdit5Exit, "IPI", Em(r, 6));
            Trava({DBEdit5}, NumEm(r, 6) > 0);
            credito(r, 12, "CREDITA_IPI", cbIpi);
        }
    } catch (const Exception& e) {
        // As written: the focus stays where it is after an IPI failure.
        falha("Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: ", false)(e);
    }
    // 3
    try {
        const TRetornaRegra r = buscaRegraImpostoEntradaPisCofins(categoria, classificacao, static_cast<int>(Num(Cabecalho, "ENQUADRAMENTO")),
                                                                  static_cast<int>(vIdEntidadeParte), entrada);
        if (IdRegra(r) <= 0) {
            faltaPisCofins = true;
        } else {
            if (TField* id = i->FindField(QStringLiteral("ID_PARAMETRO_IMP_ENT_PISCOFINS"))) id->SetValue(Em(r, 0));
            // Positions 6 and 7 are codes tested as numbers, so a code of 0 counts as none; the
            // situation below is tested as text, where "00" is a value.
            if (NumEm(r, 6) > 0) digita(DBEdit49, nullptr, &F::DBEdit49Exit, "CODIGO_BASE_CREDITO", Em(r, 6));
            Trava({DBEdit49, b_base_credito}, NumEm(r, 6) > 0);
            if (NumEm(r, 7) > 0) digita(DBEdit50, nullptr, &F::DBEdit50Exit, "CODIGO_TIPO_CREDITO", Em(r, 7));
            Trava({DBEdit50, b_tipo_credito}, NumEm(r, 7) > 0);
            const bool cst = !TextoEm(r, 8).isEmpty();
            if (cst) digita(DBEdit51, &F::DBEdit51Enter, &F::DBEdit51Exit, "SITUACAO_TRIBUTARIA_PIS", Em(r, 8));
            Trava({DBEdit51, b_sit_pis_cofins}, cst);
            if (NumEm(r, 9) > 0) digita(DBEdit53, &F::DBEdit53Enter, &F::DBEdit53Exit, "ALIQUOTA_PERCENTUAL_PIS", Em(r, 9));
            Trava({DBEdit53}, NumEm(r, 9) > 0);
            if (NumEm(r, 10) > 0) digita(DBEdit54, &F::DBEdit54Enter, &F::DBEdit54Exit, "ALIQUOTA_PERCENTUAL_COFINS", Em(r, 10));
            Trava({DBEdit54}, NumEm(r, 10) > 0);
            credito(r, 17, "CREDITA_PIS", cbPis);
            credito(r, 18, "CREDITA_COFINS", cbCofins);
        }
    } catch (const Exception& e) {
        falha("Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse produto: ", true)(e);
    }
    // 4
    if (faltaIcms || faltaIpi || faltaPisCofins) {
        // The global pointer has to be reset together with the form; Libera does both when the
        // block is left, also when ChamaTela raises.
        F_MsgRegraNaoLocalizada = new TF_MsgRegraNaoLocalizada(this);
        struct Libera {
            ~Libera() {
                F_MsgRegraNaoLocalizada->Free();
                F_MsgRegraNaoLocalizada = nullptr;
            }
        } libera;
        F_MsgRegraNaoLocalizada->Item = i;
        F_MsgRegraNaoLocalizada->Nota = Cabecalho;
        F_MsgRegraNaoLocalizada->ChamaTela(faltaIcms, faltaIpi, faltaPisCofins);
        // One missing rule undoes the others: with ICMS and PIS/COFINS found and IPI missing, the
        // ICMS values typed above are cleared and locked too, so the item does not keep half of
        // its taxes.
        limpaCamposImpostoEntrada();
        Foca(DBEdit1);
        return false;
    }
    return true;
}

} // namespace kaldo
