// The item editor's DIFAL: the purchase DIFAL of the group "Diferencial de
// Alíquota" (rate difference, base and value, refreshed whenever an input
// changes, and the box "DIF (+)"), and the split of the DIFAL between the
// states on the tab "DIFAL", computed by "Calcular".
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "incoming/items/U_NotaEntradaRotinas.h"
#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

namespace {

// COALESCE turns an unset flag into 0, and the caller tests for greater than 0, so a null
// parameter reads as "do not mark".
constexpr const char* kMarcaAutoDifal = R"(SELECT /*PRG #1757*/ COALESCE(MARCAR_AUTO_NOTA_ENTRADA_DIFAL ,0)MARCAR_AUTO_NOTA_ENTRADA_DIFAL
  FROM KALDO_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// A null dataset, a field the dataset lacks and a null value all come back as 0. Callers can
// therefore read optional columns without guards, but code that must tell null from zero has to
// ask the field itself, as CalculaDifalPartilha does for DIFAL_PERCENTUAL_POBREZA.
double Num(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// Tolerates a null dataset or a missing field with an empty string, so a comparison against a
// fixed code simply fails.
QString Texto(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

// Writing to a field needs the row in edit or insert state; the methods that store results test
// this first.
bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// The platform's round-to-digit at the cent: exact halves to the even cent.
double ArredondaCentavo(double x) { return std::nearbyint(x * 100) / 100; }

// A typed field's exit acts only while its edit takes input.
bool Editavel(TDBEdit* e) { return e && e->Enabled() && !e->ReadOnly(); }

// CanFocus can pass and SetFocus still raise, so EInvalidOperation is swallowed: moving the cursor
// is a convenience and must not abort the calculation that asked for it.
void FocaSePuder(TWinControl* c) {
    if (!c || !c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
    }
}

} // namespace

// Builds the tab's controls and connects their events. The tab tbDifal, DS_Item, cbxDifAliquota,
// edtIcmsDiferido and Edt_AliquotaDesoneracao are used here without being created, so they must
// exist before this runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaDifal() {
    auto rotulo = [this](TWinControl* pai, const char* t, int x, int y) { return NovoRotulo(pai, t, x, y); };
    // Places the caption at y and the bound edit 15 pixels lower, so the coordinates passed in are
    // those of the caption.
    auto edita = [&](TWinControl* pai, const char* nome, const char* campo, const char* titulo, int x, int y) {
        rotulo(pai, titulo, x, y);
        auto* e = Make<TDBEdit>(this, pai, QString::fromLatin1(nome), {x, y + 15, 100, 21});
        e->SetDataSource(DS_Item);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    // The purchase DIFAL along the top of the tab, the split below it.
    gbDiferencialAliquota = Make<TGroupBox>(this, tbDifal, QStringLiteral("gbDiferencialAliquota"), {4, 0, 644, 64});
    gbDiferencialAliquota->SetCaption(QStringLiteral("Diferencial de Alíquota"));
    TGroupBox* g = gbDiferencialAliquota;
    edtALIQUOTA_ICMS_INTERNO = edita(g, "DBEdit37", "ALIQUOTA_ICMS_INTERNO", "Aliq. ICMS Interno", 8, 19);
    // Both names point to the same control; the enter and exit handlers use DBEdit37.
    DBEdit37 = edtALIQUOTA_ICMS_INTERNO;
    Edt_AliquotaEstadoOrigem = edita(g, "Edt_AliquotaEstadoOrigem", "ALIQUOTA_ESTADO_ORIGEM", "Alíquota Origem", 114, 19);
    DBEdit45 = edita(g, "DBEdit45", "DIFERENCIAL_ALIQUOTA", "Diferencial Aliquota", 220, 19);
    // Disabled because the rate difference is derived from the two rates by
    // AtualizaDiferencialAliquota.
    DBEdit45->SetEnabled(false);
    DBEditBASEDIFERENCIAL = edita(g, "DBEditBASEDIFERENCIAL", "BASE_DIFERENCIAL_ALIQUOTA", "Base Cálculo", 326, 19);
    CKLIBERABASEDIF = Make<TDBCheckBox>(this, g, QStringLiteral("CKLIBERABASEDIF"), {428, 37, 18, 17});
    CKLIBERABASEDIF->SetDataSource(DS_Item);
    CKLIBERABASEDIF->SetDataField(QStringLiteral("LIBERA_BASE_DIF_ALIQUOTA"));
    // Ticked stores 1 in the row and unticked stores 0. CalculaDifalItemForma reads the box itself
    // rather than this field.
    CKLIBERABASEDIF->SetValueChecked(QStringLiteral("1"));
    CKLIBERABASEDIF->SetValueUnchecked(QStringLiteral("0"));
    CKLIBERABASEDIF->SetHint(QStringLiteral("Alterar o valor da base de cálculo diferencial aliquota"));
    CKLIBERABASEDIF->SetShowHint(true);
    Edt_ValorDiferencialAliquota = edita(g, "Edt_ValorDiferencialAliquota", "VALOR_DIFERENCIAL_ALIQUOTA", "Valor Dif. Alíquota", 452, 19);
    Edt_ValorDiferencialAliquota->SetColor(clMenu);

    // The split between the states ("UF Término" is the destination).
    struct Campo {
        // Address of the form's member pointer, so the loops below can store each created edit in
        // its own member.
        TDBEdit** e;
        const char* nome;
        const char* campo;
        const char* titulo;
    };
    const Campo linha1[] = {
        {&edtDifaBaseIcmsDestino, "edtDifaBaseIcmsDestino", "DIFAL_BASE_ICMS_DESTINO", "Base Calc. UF Término"},
        {&edtDifaAliquotaIcmsDestino, "edtDifaAliquotaIcmsDestino", "DIFAL_ALIQUOTA_ICMS_DESTINO", "Alíquota UF Término"},
        {&edtDifaPercentualPartilha, "edtDifaPercentualPartilha", "DIFAL_PERCENTUAL_PARTILHA", "Percentual Partilha"},
        {&edtDifaAliquotaReducaoDestino, "edtDifaAliquotaReducaoDestino", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "Alíq. Redução UF Término"},
        {&edtDifaAliquotaInterestadual, "edtDifaAliquotaInterestadual", "DIFAL_ALIQUOTA_INTERESTADUAL", "Alíquota InterEstadual"}};
    const Campo linha2[] = {
        {&edtDifaValorIcmsInicio, "edtDifaValorIcmsInicio", "DIFAL_VALOR_ICMS_INICIO", "Valor ICMS Início"},
        {&edtDifaValorIcmsDestino, "edtDifaValorIcmsDestino", "DIFAL_VALOR_ICMS_DESTINO", "Valor ICMS Término"},
        {&edtDifaPercentualPobreza, "edtDifaPercentualPobreza", "DIFAL_PERCENTUAL_POBREZA", "% Combate Pobreza"},
        {&edtDifaValorCombatePobreza, "edtDifaValorCombatePobreza", "DIFAL_VALOR_COMBATE_POBREZA", "Valor Combate Pobreza"}};
    // The columns leave room for the widest caption, "Alíq. Redução UF Término".
    const int colunas[] = {8, 134, 260, 386, 530};
    for (int k = 0; k < 5; ++k) *linha1[k].e = edita(tbDifal, linha1[k].nome, linha1[k].campo, linha1[k].titulo, colunas[k], 68);
    // Four edits against five columns: the fifth position of this row, x = 530, is taken by the
    // button "Calcular".
    for (int k = 0; k < 4; ++k) *linha2[k].e = edita(tbDifal, linha2[k].nome, linha2[k].campo, linha2[k].titulo, colunas[k], 106);
    btnCalculoDifal = Make<TButton>(this, tbDifal, QStringLiteral("btnCalculoDifal"), {530, 119, 100, 25});
    btnCalculoDifal->SetCaption(QStringLiteral("Calcular"));

    using F = TF_Nota_Entrada_Detalhe_Item_Novo;
    // The enter handler keeps the value found on arrival and the exit handler compares with it, so
    // the two must stay connected as a pair.
    Edt_AliquotaEstadoOrigem->OnEnter = Method(this, &F::Edt_AliquotaEstadoOrigemEnter);
    Edt_AliquotaEstadoOrigem->OnExit = Method(this, &F::Edt_AliquotaEstadoOrigemExit);
    DBEdit37->OnEnter = Method(this, &F::DBEdit37Enter);
    DBEdit37->OnExit = Method(this, &F::DBEdit37Exit);
    DBEditBASEDIFERENCIAL->OnExit = Method(this, &F::DBEditBASEDIFERENCIALExit);
    DBEdit45->OnExit = Method(this, &F::DBEdit45Exit);
    CKLIBERABASEDIF->OnClick = Method(this, &F::CKLIBERABASEDIFClick);
    cbxDifAliquota->OnClick = Method(this, &F::cbxDifAliquotaClick);
    edtIcmsDiferido->OnExit = Method(this, &F::edtIcmsDiferidoExit);
    tbDifal->OnShow = Method(this, &F::tbDifalShow);
    btnCalculoDifal->OnClick = Method(this, &F::btnCalculoDifalClick);
    edtDifaValorCombatePobreza->OnExit = Method(this, &F::edtDifaValorCombatePobrezaExit);
    Edt_AliquotaDesoneracao->OnEnter = Method(this, &F::Edt_AliquotaDesoneracaoEnter);
    Edt_AliquotaDesoneracao->OnExit = Method(this, &F::Edt_AliquotaDesoneracaoExit);
}

// ---- the purchase DIFAL

QString TF_Nota_Entrada_Detalhe_Item_Novo::FormaDifalItem(bool manterForma, bool grava) {
    TDataSet* i = MainTable;
    TDataSet* n = Cabecalho;
    // Returns the form already stored in the item, before any criterion is read. In this case
    // nothing is written, whatever grava says.
    if (manterForma) return Texto(i, "FORMA_CALCULO_DIFAL");
    // The criteria come from two rows: tax status, material, fiscal classification and operation
    // from the item; states, supplier, category, establishment data and entry date from the note
    // header.
    TDadosFormaDifal d;
    d.cstIcms = Texto(i, "CODIGO_SITUACAO_TRIBUTARIA");
    d.ufOrigem = Texto(n, "UF_CLIENTE_FORNECEDOR");
    d.ufDestino = Texto(n, "UF_EMPRESA");
    d.codigoFornecedor = Num(n, "CODIGO_FORNECEDOR");
    d.codigoMaterial = Num(i, "CODIGO_MATERIAL");
    d.categoria = Num(n, "SEQUENCIAL_CATEGORIA_ENTRADA");
    d.naturezaEstabelecimento = Num(n, "NATUREZA_ESTABELECIMENTO");
    d.enquadramento = Num(n, "ENQUADRAMENTO");
    d.idClassificacaoFiscal = Num(i, "ID_CLASSIFICACAO_FISCAL");
    d.cfop = Num(i, "CODIGO_NATUREZA_OPERACAO");
    d.dataEntrada = Num(n, "DATA_ENTRADA");
    QString forma;
    FormaCalculoDifal(d, forma);
    // Needs the row in edit state. CalculaDifalPartilha passes false because it stores the form
    // itself when it leaves.
    if (grava) i->FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL"))->SetAsString(forma);
    return forma;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDifalItem() {
    // With the flag at 1 the form stored in the item is kept; with another value it is determined
    // again from the note and the item.
    CalculaDifalItemForma(FlagNota(Contexto.solicita_boletim_ocorrencia) == 1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDifalItemForma(bool manterForma) {
    TDataSet* i = MainTable;
    // Its results are fields of the row: only a row being edited takes them.
    if (!Editando(i) || !Cabecalho) return;
    // The form is stored before the merchandise value is tested, so an item without value still
    // gets its form while its DIFAL value and base stay as they were.
    const QString forma = FormaDifalItem(manterForma, true);
    if (Num(i, "VALOR_MERCADORIA") <= 0) return;
    double valor = 0, base = 0;
    // valor and base are filled by the call. The ticked box goes in as 1 together with the base
    // now in the row, and the resulting base is written back over that field.
    CalculaDifal(forma, valor, base, Num(i, "BASE_CALCULO_ICMS"), Num(i, "DIFERENCIAL_ALIQUOTA"), Num(i, "ALIQUOTA_ESTADO_ORIGEM"),
                 Num(i, "ALIQUOTA_ICMS_INTERNO"), CKLIBERABASEDIF->Checked() ? 1 : 0, Num(i, "BASE_DIFERENCIAL_ALIQUOTA"));
    i->FieldByName(QStringLiteral("VALOR_DIFERENCIAL_ALIQUOTA"))->SetAsFloat(valor);
    i->FieldByName(QStringLiteral("BASE_DIFERENCIAL_ALIQUOTA"))->SetAsFloat(base);
}

// Entry point for code outside the class: it determines the form again regardless of the flag that
// CalculaDifalItem consults. A null editor is ignored.
void CalculaDifalItemAnterior(TF_Nota_Entrada_Detalhe_Item_Novo* editor) {
    if (editor) editor->CalculaDifalItemForma(false);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::DifalBloqueado() {
    // Only the first letter of the status counts: C, F, O and R lock the DIFAL even while the row
    // is being edited. Without a header the text is empty and the edit state alone decides.
    const QString situacao = Texto(Cabecalho, "SITUACAO").left(1);
    if (situacao == QLatin1String("C") || situacao == QLatin1String("F") || situacao == QLatin1String("O") ||
        situacao == QLatin1String("R"))
        return true;
    return !Editando(MainTable);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaDifalItem() {
    if (DifalBloqueado()) return;
    // The form depends on these four codes, so nothing is calculated until all are filled; blanks
    // count as empty.
    for (const char* c : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA"})
        if (Texto(MainTable, c).trimmed().isEmpty()) return;
    CalculaDifalItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaDiferencialAliquota() {
    if (DifalBloqueado()) return;
    TDataSet* i = MainTable;
    // The difference must be stored before MarcaCreditoDifal runs, since that method reads it back
    // from the row to decide on the box.
    i->FieldByName(QStringLiteral("DIFERENCIAL_ALIQUOTA"))
        ->SetAsFloat(CalculaDiferencialAliquota(Num(i, "ALIQUOTA_ESTADO_ORIGEM"), Num(i, "ALIQUOTA_ICMS_INTERNO")));
    MarcaCreditoDifal();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::MarcaAutoNotaEntradaDifal(double empresa) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kMarcaAutoDifal));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    q.Open();
    // A company without a parameter row counts as not marking automatically.
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("MARCAR_AUTO_NOTA_ENTRADA_DIFAL"))->AsFloat() > 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCreditoDifal() {
    if (DifalBloqueado()) return;
    // The box is ticked only when the company's parameter asks for it and the difference is
    // positive; otherwise it is cleared, including a tick made by hand. Comparing before setting
    // avoids a needless run of cbxDifAliquotaClick, which calls Valor_Unitario.
    const bool marca = MarcaAutoNotaEntradaDifal(Num(Cabecalho, "CODIGO_EMPRESA")) && Num(MainTable, "DIFERENCIAL_ALIQUOTA") > 0;
    // A change of the box runs its click handler.
    if (cbxDifAliquota->Checked() != marca) cbxDifAliquota->SetChecked(marca);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemEnter(TObject*) {
    aliq_estado_origem_old = Num(MainTable, "ALIQUOTA_ESTADO_ORIGEM");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemExit(TObject*) {
    if (!Editavel(Edt_AliquotaEstadoOrigem)) return;
    aliq_estado_origem_new = Num(MainTable, "ALIQUOTA_ESTADO_ORIGEM");
    // Leaving the field unchanged must not recalculate, as that would also reset the credit box.
    if (aliq_estado_origem_new == aliq_estado_origem_old) return;
    // The order matters: RecalculaDifalItem takes the rate difference from the row, so it has to
    // be refreshed first.
    AtualizaDiferencialAliquota();
    RecalculaDifalItem();
}

// Remembers the internal rate for the comparison in DBEdit37Exit.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Enter(TObject*) { aliq_icms_interno_old = Num(MainTable, "ALIQUOTA_ICMS_INTERNO"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Exit(TObject*) {
    if (!Editavel(DBEdit37)) return;
    aliq_icms_interno_new = Num(MainTable, "ALIQUOTA_ICMS_INTERNO");
    if (aliq_icms_interno_new == aliq_icms_interno_old) return;
    // Same order as for the origin rate: first the difference, then the value that depends on it.
    AtualizaDiferencialAliquota();
    RecalculaDifalItem();
}

// Unlike the two rate fields, no earlier value is kept, so every exit from an editable base
// recalculates.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBASEDIFERENCIALExit(TObject*) {
    if (!Editavel(DBEditBASEDIFERENCIAL)) return;
    AtualizaDiferencialAliquota();
    RecalculaDifalItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit45Exit(TObject* Sender) {
    Valor_Unitario(Sender);
    // The difference is taken as it stands in the field; just the credit box is brought into line
    // with it.
    MarcaCreditoDifal();
}

// Runs for a user's click and also when MarcaCreditoDifal changes the box. Outside edit state the
// row keeps its value.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbxDifAliquotaClick(TObject* Sender) {
    TDataSet* i = MainTable;
    if (!Editando(i)) return;
    i->FieldByName(QStringLiteral("CREDITA_DIFERENCIAL_ALIQUOTA"))->SetAsInteger(cbxDifAliquota->Checked() ? 1 : 0);
    Valor_Unitario(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CKLIBERABASEDIFClick(TObject*) {
    if (!Editando(MainTable)) return;
    // Unticking gives up the typed base: the calculation runs with the flag at 0 and overwrites
    // it. CanFocus is read before HabilitaValorLiberado is called, so it reflects the state the
    // edit had before this click.
    if (!CKLIBERABASEDIF->Checked() && DBEditBASEDIFERENCIAL->CanFocus()) CalculaDifalItem();
    HabilitaValorLiberado(DBEditBASEDIFERENCIAL, CKLIBERABASEDIF);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtIcmsDiferidoExit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    // A ticked chkLiberadoICMS turns the flag off, asking that the tax value be left alone.
    RecalculaImpostos({{atualiza_valor_imposto, !chkLiberadoICMS->Checked()}});
}

// ---- the split between the states

void TF_Nota_Entrada_Detalhe_Item_Novo::tbDifalShow(TObject*) { FocaSePuder(edtDifaBaseIcmsDestino); }

// Splits the DIFAL between the starting and destination states and works out the poverty fund.
// Inputs are read from the row once, defaults are written for missing percentages, invalid rates
// clear the results, and then form "U" and the other forms follow separate calculations.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDifalPartilha() {
    TDataSet* i = MainTable;
    if (!Editando(i) || !Cabecalho) return;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    const QString forma = FormaDifalItem(FlagNota(Contexto.solicita_boletim_ocorrencia) == 1, false);
    // The form goes back to the item on every way out.
    struct GravaForma {
        // The destructor does the writing, so each return below stores the form too. It swallows
        // exceptions because one escaping a destructor would end the program.
        TField* campo;
        QString forma;
        ~GravaForma() {
            try {
                campo->SetAsString(forma);
            } catch (...) {
            }
        }
    } gravaForma{f("FORMA_CALCULO_DIFAL"), forma};
    const double BC = Num(i, "BASE_CALCULO_ICMS");
    const double Dest = Num(i, "DIFAL_ALIQUOTA_ICMS_DESTINO");
    const double Inter = Num(i, "DIFAL_ALIQUOTA_INTERESTADUAL");
    const double Red = Num(i, "DIFAL_ALIQUOTA_REDUCAO_DESTINO");
    double Part = Num(i, "DIFAL_PERCENTUAL_PARTILHA");
    double Pob = Num(i, "DIFAL_PERCENTUAL_POBREZA");
    // Num gives 0 for null as well, so a blank or zero share becomes 100, which assigns the whole
    // amount to the destination.
    if (Part == 0) {
        Part = 100;
        f("DIFAL_PERCENTUAL_PARTILHA")->SetAsFloat(100);
    }
    // Null is tested on the field because Num would hide it; the row then shows an explicit 0.
    if (f("DIFAL_PERCENTUAL_POBREZA")->IsNull() || Pob < 0) {
        Pob = 0;
        f("DIFAL_PERCENTUAL_POBREZA")->SetAsFloat(0);
    }
    // Clears the four results and leaves the rates typed by the user in place.
    auto zera = [&] {
        for (const char* c : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA"})
            f(c)->SetAsFloat(0);
    };
    // A destination rate of 100 % or more would gross the base up by a zero or negative divisor.
    if (Dest >= 100) {
        zera();
        MessageDlg(QStringLiteral("A Alíquota UF Término deve ser menor que 100%.\rPor Favor Verifique!"), mtWarning,
                   TMsgDlgButtons() << mbOK);
        FocaSePuder(edtDifaAliquotaIcmsDestino);
        return;
    }
    // Any missing rate clears the results, but the message and the focus are reserved for the
    // destination rate; a missing interstate rate or a negative share ends silently.
    if (!(Dest > 0 && Inter > 0 && Part > 0)) {
        zera();
        if (Dest <= 0) {
            MessageDlg(QStringLiteral("A Alíquota UF Término não foi informada.\rPor Favor Verifique!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
            FocaSePuder(edtDifaAliquotaIcmsDestino);
        }
        return;
    }
    // Here the earlier results stay in the row, in contrast to the exits above that clear them.
    if (Num(i, "VALOR_MERCADORIA") <= 0) return;
    const double Diff = CalculaDiferencialAliquota(Inter, Dest);
    // The base comes first because the value is calculated from it.
    double R = CalculaBaseDifal(forma, BC, Diff, Inter, Dest, 0, 0);
    const double T = CalculaValorDifal(forma, BC, Diff, Inter, Dest, R);
    // The ICMS at the interstate rate, deducted from the destination tax further down: a base of
    // 1000 at 12 % gives 120.00.
    const double W = ArredondaCentavo(Inter * BC / 100);
    double difal = 0;
    if (forma == QLatin1String("U")) {
        f("DIFAL_BASE_ICMS_DESTINO")->SetAsFloat(R);
        difal = T;
        // With R = 1000, a reduction of 10, a destination rate of 18 and W = 120, R becomes 900
        // and difal is 162 - 120 = 42.
        if (Red > 0) {
            // The reduced base is used here; the field keeps the unreduced one.
            R = Redonda(2, R - Red * R / 100);
            difal = ArredondaCentavo(Dest / 100 * R) - W;
        }
        // A share of 60 turns a difal of 42 into 25.20 for the destination and 16.80 for the
        // start. In this form the poverty fund is calculated on R, after any reduction, and is not
        // deducted from the shares.
        f("DIFAL_VALOR_ICMS_DESTINO")->SetAsFloat(ArredondaCentavo(Part / 100 * difal));
        f("DIFAL_VALOR_ICMS_INICIO")->SetAsFloat(ArredondaCentavo(difal * (100 - Part) / 100));
        f("DIFAL_VALOR_COMBATE_POBREZA")->SetAsFloat(Pob <= 0 ? 0 : ArredondaCentavo(Pob / 100 * R));
        return;
    }
    // Without reduction or poverty percentage, the base and value already calculated serve
    // unchanged.
    if (Red <= 0 && Pob <= 0) {
        f("DIFAL_BASE_ICMS_DESTINO")->SetAsFloat(R);
        difal = T;
    } else {
        // Takes the interstate ICMS out of the base and grosses the rest up by destination rate
        // plus poverty percentage. For BC 1000, Inter 12, Dest 18, Pob 2 and no reduction: G =
        // 880, J = 0.20, L = 880 / 0.80 = 1100, difal = 220 - 120 = 100.
        double G = RedondaValores(2, BC - W);
        if (Red > 0) G = RedondaValores(2, G - Red * G / 100);
        double J = (Pob + Dest) / 100;
        // Keeps the divisor 1 - J positive: Dest 90 with Pob 15 would give 1.05, so J falls back
        // to 0.90.
        if (J >= 1 && Dest < 100) J = Dest / 100;
        const double L = RedondaValores(2, G / (1 - J));
        f("DIFAL_BASE_ICMS_DESTINO")->SetAsFloat(L);
        difal = RedondaValores(2, J * L) - W;
    }
    // Calculated on the original ICMS base, not on the grossed-up one: 2 % of 1000 is 20.
    const double pobreza = Pob <= 0 ? 0 : RedondaValores(2, Pob / 100 * BC);
    f("DIFAL_VALOR_COMBATE_POBREZA")->SetAsFloat(pobreza);
    // The fund is deducted before the split: with difal 100, fund 20 and a share of 60, the
    // destination gets 48.
    const double destino = RedondaValores(2, (difal - pobreza) * Part / 100);
    f("DIFAL_VALOR_ICMS_DESTINO")->SetAsFloat(destino);
    // The start takes the remainder, 32 in the same example, so that rounding does not leave a
    // cent outside the two shares.
    f("DIFAL_VALOR_ICMS_INICIO")->SetAsFloat(RedondaValores(2, difal - pobreza - destino));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnCalculoDifalClick(TObject* Sender) {
    CalculaDifalPartilha();
    // The calculation fills the fund by code, without an exit from its edit, so the handler is
    // called directly to refresh PIS and COFINS.
    edtDifaValorCombatePobrezaExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtDifaValorCombatePobrezaExit(TObject*) {
    TDataSet* i = MainTable;
    if (!Editando(i)) return;
    // The fund affects these taxes only under the setting that possuiLiminarExcluirIcmsBasePis
    // reports as 1, and only for an item with a positive VALOR_ICMS_DESTACADO_NFE.
    if (possuiLiminarExcluirIcmsBasePis() != 1 || Num(i, "VALOR_ICMS_DESTACADO_NFE") <= 0) return;
    // The base is requested unconditionally, while each value is requested only if its own
    // "Liberado" box is unticked.
    RecalculaImpostos({{atualiza_base_pis_cofins, true},
                       {atualiza_valor_pis, !chkLiberadoPIS->Checked()},
                       {atualiza_valor_cofins, !chkLiberadoCOFINS->Checked()}});
}

} // namespace kaldo
