// The item editor's CFOP and tax situation codes: the CFOP checked against
// the note's states with its default PIS/COFINS credits, and the ICMS and
// IPI situations, whose changes reset the release boxes and recompute.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "incoming/items/U_NotaEntradaRotinas.h"
#include "incoming/xml_import/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Read in step 3 of DBEdit18Exit: TIPO_NATUREZA is checked against the two states and NOME is
// copied into the item. No row means the CFOP is not registered, which is refused there.
constexpr const char* kNatureza = "SELECT /*PRG #1757*/ TIPO_NATUREZA, NOME FROM KALDO_MAT.NATUREZA_OPERACAO"
                                  " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO";

// Shows the message, moves the focus to the given control and ends in Abort, which raises the
// silent VCL exception. Callers rely on it never returning: the lines after a call assume the
// check has passed.
[[noreturn]] void Recusa(const QString& texto, TWinControl* foco) {
    MessageDlg(texto, mtError, TMsgDlgButtons() << mbOK);
    if (foco && foco->CanFocus()) {
        // CanFocus can be true and SetFocus still fail, for instance under a hidden parent. That
        // error is swallowed so that Abort is still reached and the refusal stands.
        try {
            foco->SetFocus();
        } catch (const EInvalidOperation&) {
        }
    }
    Abort();
}

// Gives an empty string for a null dataset or a column the row lacks, so callers may chain toInt()
// and get 0, or compare the text, without testing first.
QString Texto(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

} // namespace

// The DIFAL tab follows the first digit of the CFOP: 2102 or 3102 shows and enables it, 1102 hides
// it. A missing table or an empty CFOP counts as no match and hides it too.
void TF_Nota_Entrada_Detalhe_Item_Novo::configuraAbaDifal() {
    const QString cfop = MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString() : QString();
    const bool difal = cfop.startsWith(u'2') || cfop.startsWith(u'3');
    tbDifal->SetEnabled(difal);
    tbDifal->SetTabVisible(difal);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter(TObject*) {
    // Keeps the CFOP found on entry. DBEdit18Exit compares it with the new one to decide whether
    // credit values already in the item may be replaced.
    Cfop_Old = MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsFloat();
}

// F3 clicks the field's search while it is usable.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && b_cfop->Enabled()) b_cfop->Click();
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && b_STributaria->Enabled()) b_STributaria->Click();
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && SpeedButton11->Enabled()) SpeedButton11->Click();
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && b_sit_pis_cofins->Enabled()) b_sit_pis_cofins->Click();
}

// Runs when the field is left and also straight from b_cfopClick after a search. The steps go from
// cheap to costly: empty check, credit defaults, the nature looked up in the database, then the
// recalculation. A refusal aborts before the later steps, so Valor_Unitario only runs on a CFOP
// that passed.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    // The destructor sets the DIFAL tab on every way out from here on: the early return for an
    // empty CFOP, the normal end, and the exception raised by Abort. A plain call at the end would
    // miss the first and the last of these.
    struct Fim {
        TF_Nota_Entrada_Detalhe_Item_Novo* f;
        ~Fim() { f->configuraAbaDifal(); }
    } fim{this};
    TDataSet* i = MainTable;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    // 1
    TField* cfop = f("CODIGO_NATUREZA_OPERACAO");
    CFOP_new = cfop->AsFloat();
    // A CFOP of blanks only is turned into null, so the item does not keep spaces as a code. An
    // empty CFOP is accepted here without a message, and no credit or state check runs.
    if (cfop->AsString().trimmed().isEmpty()) {
        if (!cfop->IsNull()) cfop->Clear();
        return;
    }
    const bool paraguai = PaisEmpresa() == 5860;
    // 2: the credit checks are not the 5860 company's.
    if (!paraguai) {
        // The validation gets only the number; this branch adds no message of its own, puts the
        // focus back and stops the exit.
        if (!ValidaCFOPEntrada(cfop->AsFloat())) {
            Foca(DBEdit18);
            Abort();
        }
        Reabre(Q_BaseCreditoCFOP, QStringLiteral("CODIGO_NATUREZA_OPERACAO"), cfop->AsFloat());
        auto q = [this](const char* c) { return Q_BaseCreditoCFOP->FieldByName(QString::fromLatin1(c)); };
        // Both the base and the type of credit must be set up for the CFOP. IsEmpty is tested
        // first so that the columns are read only when there is a row. On refusal the item's four
        // credit fields are emptied, so none of them keeps the values of an earlier CFOP.
        if (Q_BaseCreditoCFOP->IsEmpty() || q("CODIGO_BASE_CREDITO")->IsNull() || q("CODIGO_TIPO_CREDITO")->IsNull()) {
            for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
                f(c)->Clear();
            Recusa(QStringLiteral("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, "
                                  "para o CFOP ") +
                       cfop->AsString() + QStringLiteral("! Por favor, verifique!"),
                   DBEdit18);
        }
        // The dataset must be in edit or insert state before a field can be assigned, and a user
        // who only passed through the edit may have left it browsing.
        if (i->State() != dsEdit && i->State() != dsInsert) i->Edit();
        const bool mudou = Cfop_Old != CFOP_new;
        // Defaults replace the item's values only if the CFOP changed or the code is null. Going
        // from 1102 to 2102 loads the base of 2102; leaving the field with 1102 still in it keeps
        // a base chosen by hand. The type of credit below is decided by the same rule but on its
        // own, so one may be filled while the other stays.
        if (mudou || f("CODIGO_BASE_CREDITO")->IsNull()) {
            f("CODIGO_BASE_CREDITO")->SetValue(q("CODIGO_BASE_CREDITO")->Value());
            f("DESCRICAO_BASE_CREDITO")->SetValue(q("DESCRICAO_BASE_CREDITO")->Value());
        }
        if (mudou || f("CODIGO_TIPO_CREDITO")->IsNull()) {
            f("CODIGO_TIPO_CREDITO")->SetValue(q("CODIGO_TIPO_CREDITO")->Value());
            f("DESCRICAO_TIPO_CREDITO")->SetValue(q("DESCRICAO_TIPO_CREDITO")->Value());
        }
    }
    // 3: the CFOP's nature must be the one of the note's states.
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kNatureza));
        q.ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetAsFloat(cfop->AsFloat());
        q.Open();
        if (q.IsEmpty()) Recusa(QStringLiteral("CFOP inexistente !"), DBEdit18);
        const QString natureza = q.FieldByName(QStringLiteral("TIPO_NATUREZA"))->AsString();
        // Only non-freight notes are checked, and a header without EH_FRETE reads as 0 and is
        // checked too. With company state SP, a party in SP needs nature DE, a party in PR needs
        // FE, and a party in EX needs EI. The three conditions exclude one another, so at most one
        // message can appear.
        if (Texto(Cabecalho, "EH_FRETE").toInt() == 0 && !paraguai) {
            const QString ufEmpresa = Texto(Cabecalho, "UF_EMPRESA"), ufParte = Texto(Cabecalho, "UF_CLIENTE_FORNECEDOR");
            if (ufEmpresa == ufParte && natureza != QLatin1String("DE"))
                Recusa(QStringLiteral("Não pode utilizar este CFOP, pois não é de Dentro do Estado!"), DBEdit18);
            if (ufEmpresa != ufParte && ufParte == QLatin1String("EX") && natureza != QLatin1String("EI"))
                Recusa(QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !"), DBEdit18);
            if (ufEmpresa != ufParte && ufParte != QLatin1String("EX") && natureza != QLatin1String("FE"))
                Recusa(QStringLiteral("Não pode utilizar este CFOP, pois não é Fora do Estado!"), DBEdit18);
        }
        if (TField* nome = i->FindField(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"))) nome->SetValue(q.FieldByName(QStringLiteral("NOME"))->Value());
    }
    // 4
    Valor_Unitario(DBEdit18);
}

// The code on entry is the reference for "changed" in DBEdit20Exit, which uses it to decide on
// resetting the release box, zeroing the highlighted ICMS and running the extra recalculations.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter(TObject*) {
    sit_trib_Old = MainTable->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->AsString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyPress(TObject*, Char& Key) {
    // Lets through digits and backspace (character 8). Setting Key to 0 drops the character before
    // the edit receives it.
    if (!(Key >= u'0' && Key <= u'9') && Key != Char(8)) Key = Char(0);
}

// Order matters here: the release box is reset before the validation that receives it, the
// validation settles vHabilitaCheck before the remark box reads it, and the taxation type is
// loaded before configuraIcmsDestacadoNfe needs it. An empty code only clears the description and
// skips everything else.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit(TObject*) {
    TDataSet* i = MainTable;
    if (!i || !i->Active()) return;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    // 1
    const QString cst = f("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed();
    if (cst.isEmpty()) {
        if (TField* d = i->FindField(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA"))) d->Clear();
        return;
    }
    const bool paraguai = PaisEmpresa() == 5860;
    // 2
    const QString antigo = sit_trib_Old;
    sit_trib_New = cst;
    const bool mudou = sit_trib_New != sit_trib_Old;
    if (mudou) {
        // A new code withdraws an earlier release. If the box is already clear there is no change
        // of state to set off its click handler, so the handler is called directly.
        if (chkLiberadoICMS->Checked()) chkLiberadoICMS->SetChecked(false);
        else chkLiberadoICMSClick(chkLiberadoICMS);
    }
    // 3, 4
    auto flag = [this](const char* c) {
        // A closed or empty category query gives 0, so an item without a category is treated as
        // having neither the transfer flag nor the special regime.
        return Q_Categoria->Active() && !Q_Categoria->IsEmpty() ? Q_Categoria->FieldByName(QString::fromLatin1(c))->AsFloat() : 0.0;
    };
    const double transferencia = flag("NOTA_TRANSFERENCIA_ICMS"), regime = flag("POSSUI_REGIME_ESPECIAL");
    // For a category with either flag, code 090 skips the validation and the two edits are opened
    // for typing, unless the entry taxes are automatic. The same 090 without these flags goes
    // through the validation like other codes.
    if ((transferencia == 1 || regime == 1) && cst == QLatin1String("090")) {
        if (!vImpostoEntradaAutomatico) {
            vHabilitaCheck = true;
            for (TDBEdit* e : {DBEdit4, DBEdit43}) {
                e->SetEnabled(true);
                e->SetColor(clWindow);
            }
        }
    } else if (!ValidaSituacaoTributariaICMS(cst, false, DBEdit4, transferencia, DBEdit44, chkLiberadoICMS,
                                             Texto(Cabecalho, "SEQUENCIAL_CATEGORIA_ENTRADA"), regime)) {
        vHabilitaCheck = false;
        // Where PaisEmpresa() is 5860 a failed validation is tolerated and the method goes on,
        // with vHabilitaCheck now false. Elsewhere the exit stops here.
        if (!paraguai) {
            // The tab page must be shown before the focus is moved, since a control on a hidden
            // page cannot take it.
            PageControl4->SetActivePage(TabSheet10);
            Foca(DBEdit20);
            Abort();
        }
    }
    // 5
    HabilitaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, chkLiberadaValorDesoneracao, regime);
    // 6
    const Variant descricao = BuscaValorCampo(QStringLiteral("KALDO_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("descricao"),
                                              QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), cst);
    if (TField* d = i->FindField(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")))
        d->SetAsString(VarIsNull(descricao) ? QString() : descricao.toString());
    const Variant tipo = BuscaValorCampo(QStringLiteral("KALDO_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("codigo_tipo_tributacao"),
                                         QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), cst);
    bool numero = false;
    V_CodigoTipoTributacao = VarIsNull(tipo) ? 0 : tipo.toString().toInt(&numero);
    // A null or non-numeric type ends as 0, so no type is left over from the code handled before.
    if (!numero) V_CodigoTipoTributacao = 0;
    // 7: the book remark box.
    if (Texto(Cabecalho, "SITUACAO").left(1) != QLatin1String("F")) {
        dbCheckImprimeObsLivros->SetEnabled(!vHabilitaCheck);
        if (mudou) {
            if (antigo.trimmed().isEmpty()) {
                dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
            } else {
                // The types are compared as text, and a code without one gives an empty string,
                // which counts as "not 1". Only crossing the border of type 1 matters: entering it
                // sets the tick from vHabilitaCheck, leaving it runs the box's click handler, and
                // a change such as 2 to 3 does nothing.
                auto tipoDe = [](const QString& c) {
                    const Variant t = BuscaValorCampo(QStringLiteral("KALDO_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("codigo_tipo_tributacao"),
                                                      QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), c);
                    return VarIsNull(t) ? QString() : t.toString();
                };
                const QString de = tipoDe(antigo), para = tipoDe(cst);
                if (de != QLatin1String("1") && para == QLatin1String("1")) dbCheckImprimeObsLivros->SetChecked(!vHabilitaCheck);
                else if (de == QLatin1String("1") && para != QLatin1String("1")) dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
            }
        }
    } else {
        dbCheckImprimeObsLivros->SetEnabled(false);
    }
    // 8
    if (mudou) f("VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(0);
    // 9
    std::array<bool, kAtualizaCount> a{};
    // The array starts all false, so this pass asks for the ICMS value alone, and only while the
    // release box is clear. A released value is thus not requested again.
    a[atualiza_valor_imposto] = !chkLiberadoICMS->Checked();
    verifica_situacao(cst, f("SITUACAO_TRIBUTARIA_IPI")->AsString(), f("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, a);
    // 10
    Valor_Unitario(DBEdit20);
    CalculaDifalItem();
    configuraIcmsDestacadoNfe(V_CodigoTipoTributacao);
    // 11, 12
    if (mudou) {
        // The second pass asks for the PIS/COFINS base and values, and comes after the ICMS pass
        // so that it starts from the ICMS of the new code. It runs only when
        // possuiLiminarExcluirIcmsBasePis() is 1 and the code changed.
        if (possuiLiminarExcluirIcmsBasePis() == 1) {
            std::array<bool, kAtualizaCount> b{};
            b[atualiza_valor_cofins] = !chkLiberadoCOFINS->Checked();
            b[atualiza_valor_pis] = !chkLiberadoPIS->Checked();
            b[atualiza_base_pis_cofins] = true;
            verifica_situacao(cst, f("SITUACAO_TRIBUTARIA_IPI")->AsString(), f("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, b);
        }
        CalculaDesoneracaoICMS();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Enter(TObject*) {
    sitTribIPIOld = MainTable->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI"))->AsString();
}

// Follows the pattern of DBEdit20Exit for the IPI code: compare with the code on entry, reset the
// release, validate, fill the description, recalculate.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit(TObject*) {
    TDataSet* i = MainTable;
    if (!i || !i->Active()) return;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    // 1
    sitTribIPINew = f("SITUACAO_TRIBUTARIA_IPI")->AsString();
    if (sitTribIPINew.trimmed().isEmpty()) {
        if (TField* d = i->FindField(QStringLiteral("DESCRICAO_SITUACAO_IPI"))) d->Clear();
        return;
    }
    // 2
    const bool mudou = sitTribIPINew != sitTribIPIOld;
    if (mudou) {
        // The ICMS click handler also serves the IPI, PIS and COFINS boxes; the box passed as
        // sender tells it which one is meant.
        if (chkLiberadoIPI->Checked()) chkLiberadoIPI->SetChecked(false);
        else chkLiberadoICMSClick(chkLiberadoIPI);
    }
    // 3
    if (!ValidaSituacaoTributariaIPI(sitTribIPINew, false, DBEdit5, edtVALOR_IPI_NFE, chkLiberadoIPI) && PaisEmpresa() != 5860) {
        PageControl4->SetActivePage(TabSheet12);
        Foca(DBEdit38);
        Abort();
    }
    // 4
    const Variant descricao = BuscaValorCampo(QStringLiteral("KALDO_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("CODIGO_SITUACAO_IPI"), sitTribIPINew);
    if (TField* d = i->FindField(QStringLiteral("DESCRICAO_SITUACAO_IPI"))) d->SetAsString(VarIsNull(descricao) ? QString() : descricao.toString());
    sitTribIPINew = f("SITUACAO_TRIBUTARIA_IPI")->AsString();
    // 5
    std::array<bool, kAtualizaCount> a{};
    // The value and the base are asked for separately. Leaving the field with the code unchanged
    // and the box clear requests the value but not the base; a changed code requests the base as
    // well.
    a[atualiza_valor_ipi] = !chkLiberadoIPI->Checked();
    a[atualiza_base_ipi] = mudou;
    verifica_situacao(f("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), sitTribIPINew, f("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, a);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Enter(TObject*) {
    sit_trib_pis_cofins_old = MainTable->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->AsString();
}

} // namespace kaldo

namespace kaldo {

using namespace vcl;

namespace {

// The two tables are not joined: each is pinned by its own parameter, so a row comes back only if
// both the CST and the company exist. The company's incidence picks the rates: 1 or null gives the
// non-cumulative ones, any other value the cumulative ones. Null flags are read as 0.
constexpr const char* kPisCofinsEmpresa = R"(SELECT /*PRG #1757*/ S.CODIGO_TIPO_TRIBUTACAO, COALESCE(S.INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO,
       CASE WHEN COALESCE(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_PIS_NAO_CUMULATIVO ELSE E.ALIQ_PIS_CUMULATIVO END ALIQ_PIS,
       CASE WHEN COALESCE(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_COFINS_NAO_CUMULATIVO ELSE E.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS,
       COALESCE(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS, COALESCE(S.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS,
       COALESCE(S.DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS, COALESCE(S.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,
       COALESCE(S.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, KALDO_FIS.EMPRESA E
 WHERE S.CODIGO_SITUACAO_PIS_COFINS = CAST(:CST AS varchar)
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The library's search dialog, created on first use.
TF_PesquisaGlobal2* Pesquisa() {
    // The dialog is kept in a global and owned by Application, so the searches here share one
    // instance and must not free it.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(Application);
    return F_PesquisaGlobal2;
}

} // namespace

// Applies the same state rule as DBEdit18Exit, so the list offers the natures that the exit check
// accepts. The focus moves before the new code is written, because DBEdit18Enter has to read the
// old one.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick(TObject* Sender) {
    Foca(DBEdit18);
    // Entry CFOPs of the note's kind: every one for freight, else by the states.
    QString filtro;
    if (Texto(Cabecalho, "EH_FRETE").toInt() != 1) {
        const QString ufEmpresa = Texto(Cabecalho, "UF_EMPRESA"), ufParte = Texto(Cabecalho, "UF_CLIENTE_FORNECEDOR");
        const char* tipo = ufEmpresa == ufParte ? "DE" : ufParte == QLatin1String("EX") ? "EI" : "FE";
        filtro = QStringLiteral(" AND TIPO_NATUREZA = '") + QString::fromLatin1(tipo) + u'\'';
    }
    const Variant v = Pesquisa()->Open(QStringLiteral("SELECT /*PRG #1757*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\""
                                                      " FROM KALDO_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E'") +
                                           filtro + QStringLiteral(" ORDER BY NOME"),
                                       2, 1, 1, pgWordSearch);
    // A null result means nothing was picked, and the item is not even put into edit state.
    if (VarIsNull(v)) return;
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetValue(v);
    // Writing the field from code does not leave the edit, so the exit handler is called by hand
    // to check the chosen CFOP and load its defaults.
    DBEdit18Exit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick(TObject* Sender) {
    Foca(DBEdit20);
    const Variant v = Pesquisa()->Open(QStringLiteral("SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\""
                                                      " FROM KALDO_FIS.SITUACAO_TRIBUTARIA ORDER BY DESCRICAO"),
                                       2, 1, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->SetValue(v);
    DBEdit20Exit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton11Click(TObject* Sender) {
    Foca(DBEdit38);
    const Variant v = Pesquisa()->Open(QStringLiteral("SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_IPI \"Código\""
                                                      " FROM KALDO_FIS.SITUACAO_TRIBUTARIA_IPI WHERE OPERACAO = 'E' ORDER BY DESCRICAO"),
                                       2, 1, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI"))->SetValue(v);
    DBEdit38Exit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick(TObject* Sender) {
    Foca(DBEdit51);
    // The code is the first column here, hence 1 as the first number, while the other searches
    // list it second and pass 2. Changing the column order of a query means changing these numbers
    // too.
    const Variant v = Pesquisa()->Open(QStringLiteral("SELECT /*PRG #4489*/ CODIGO_SITUACAO_PIS_COFINS \"Código\", DESCRICAO \"Descrição\""
                                                      " FROM KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E'"
                                                      " ORDER BY CODIGO_SITUACAO_PIS_COFINS"),
                                       1, 2, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->SetValue(v);
    // The item has one edit for both taxes, so the chosen code is written to PIS and COFINS alike
    // before the exit handler reads the PIS field.
    MainTable->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS"))->SetValue(v);
    DBEdit51Exit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick(TObject*) {
    // A rule id whose column the row lacks is passed on as 0.
    auto id = [this](const char* c) {
        TField* f = MainTable->FindField(QString::fromLatin1(c));
        return f ? f->AsFloat() : 0.0;
    };
    RegrasImpostoEntrada()->ChamaTela(id("ID_PARAMETRO_IMP_ENT_ICMS"), id("ID_PARAMETRO_IMP_ENT_IPI"), id("ID_PARAMETRO_IMP_ENT_PISCOFINS"));
}

// One code drives both PIS and COFINS: the two release boxes, the validation, the credit ticks and
// the rates are handled together, and the recalculation comes last so that it sees the new rates
// and base flags.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit(TObject*) {
    TDataSet* i = MainTable;
    if (!i || !i->Active()) return;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    // 1
    const QString cst = f("SITUACAO_TRIBUTARIA_PIS")->AsString().trimmed();
    TField* descricao = i->FindField(QStringLiteral("DESCRICAO_SITUACAO_PIS_COFINS"));
    if (cst.isEmpty()) {
        if (descricao) descricao->Clear();
        return;
    }
    sit_trib_pis_cofins_new = cst;
    const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
    // 2
    if (mudou) {
        for (TDBCheckBox* c : {chkLiberadoPIS, chkLiberadoCOFINS}) {
            if (c->Checked()) c->SetChecked(false);
            else chkLiberadoICMSClick(c);
        }
    }
    // 3
    if (!ValidaSituacaoTributariaPisCofins(cst, false, edtALIQUOTA_PERCENTUAL_PIS, edtVALOR_PIS_NFE, edtALIQUOTA_PERCENTUAL_COFINS,
                                           edtVALOR_COFINS_NFE, chkLiberadoPIS, chkLiberadoCOFINS) &&
        PaisEmpresa() != 5860) {
        PageControl4->SetActivePage(TabSheet13);
        Foca(DBEdit51);
        Abort();
    }
    // 4
    if (descricao) {
        const Variant d = BuscaValorCampo(QStringLiteral("KALDO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"), QStringLiteral("Descricao"),
                                          QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), cst, QStringLiteral("OPERACAO = 'E'"));
        descricao->SetValue(d);
    }
    // 5: the company's default rates and the CST's base flags.
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kPisCofinsEmpresa));
        q.ParamByName(QStringLiteral("CST")).SetAsString(cst);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Cabecalho->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        q.Open();
        if (!q.IsEmpty()) {
            // The credit boxes are ticked only if the CST has taxation type 1 and also counts in
            // the average cost; type 1 with INCIDE_CUSTO_MEDIO 0 clears both. If the query finds
            // no row, boxes, flags and rates all stay as they were.
            const bool credito = q.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->AsInteger() == 1 &&
                                 q.FieldByName(QStringLiteral("INCIDE_CUSTO_MEDIO"))->AsInteger() == 1;
            cbPis->SetChecked(credito);
            // The handler is called explicitly so that its effects are applied even when the tick
            // already had this value. The boxes are then disabled, since the CST decides them and
            // not the user.
            cbPisClick(cbPis);
            cbCofins->SetChecked(credito);
            cbCofinsClick(cbCofins);
            cbPis->SetEnabled(false);
            cbCofins->SetEnabled(false);
            // Copied into the item where its row carries them.
            for (const char* c : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS",
                                  "DEDUZ_FECP_BASE_COFINS"})
                if (TField* campo = i->FindField(QString::fromLatin1(c))) campo->SetValue(q.FieldByName(QString::fromLatin1(c))->Value());
            // The base flags above are refreshed on each exit, but the company's rates are loaded
            // only for a new CST. A rate typed by hand therefore survives passing through the
            // field again.
            if (mudou) {
                f("ALIQUOTA_PERCENTUAL_PIS")->SetValue(q.FieldByName(QStringLiteral("ALIQ_PIS"))->Value());
                f("ALIQUOTA_PERCENTUAL_COFINS")->SetValue(q.FieldByName(QStringLiteral("ALIQ_COFINS"))->Value());
            }
        }
    }
    // 6
    std::array<bool, kAtualizaCount> a{};
    // PIS and COFINS can be released separately, so each value has its own request, while the base
    // they share is requested only when the code changed.
    a[atualiza_valor_cofins] = !chkLiberadoCOFINS->Checked();
    a[atualiza_valor_pis] = !chkLiberadoPIS->Checked();
    a[atualiza_base_pis_cofins] = mudou;
    verifica_situacao(f("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), f("SITUACAO_TRIBUTARIA_IPI")->AsString(), cst, false, a);
}

} // namespace kaldo
