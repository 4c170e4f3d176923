// The item editor's CFOP and tax situation codes: the CFOP checked against
// the note's states with its default PIS/COFINS credits, and the ICMS and
// IPI situations, whose changes reset the release boxes and recompute.
#include "incoming/items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "incoming/items/U_NotaEntradaRotinas.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

constexpr const char* kNatureza = "SELECT /*PRG #1757*/ TIPO_NATUREZA, NOME FROM KALDO_MAT.NATUREZA_OPERACAO"
                                  " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO";

[[noreturn]] void Recusa(const QString& texto, TWinControl* foco) {
    MessageDlg(texto, mtError, TMsgDlgButtons() << mbOK);
    if (foco && foco->CanFocus()) {
        try {
            foco->SetFocus();
        } catch (const EInvalidOperation&) {
        }
    }
    Abort();
}

QString Texto(TDataSet* ds, const char* campo) {
    TField* f = ds ? ds->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::configuraAbaDifal() {
    const QString cfop = MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString() : QString();
    const bool difal = cfop.startsWith(u'2') || cfop.startsWith(u'3');
    tbDifal->SetEnabled(difal);
    tbDifal->SetTabVisible(difal);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter(TObject*) {
    Cfop_Old = MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == 114 && b_cfop->Enabled()) b_cfop->Click();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(TObject*) {
    if (!MainTable || !MainTable->Active()) return;
    struct Fim {
        TF_Nota_Entrada_Detalhe_Item_Novo* f;
        ~Fim() { f->configuraAbaDifal(); }
    } fim{this};
    TDataSet* i = MainTable;
    auto f = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c)); };
    // 1
    TField* cfop = f("CODIGO_NATUREZA_OPERACAO");
    CFOP_new = cfop->AsFloat();
    if (cfop->AsString().trimmed().isEmpty()) {
        if (!cfop->IsNull()) cfop->Clear();
        return;
    }
    const bool paraguai = PaisEmpresa() == 5860;
    // 2: the credit checks are not the 5860 company's.
    if (!paraguai) {
        if (!ValidaCFOPEntrada(cfop->AsFloat())) {
            Foca(DBEdit18);
            Abort();
        }
        Reabre(Q_BaseCreditoCFOP, QStringLiteral("CODIGO_NATUREZA_OPERACAO"), cfop->AsFloat());
        auto q = [this](const char* c) { return Q_BaseCreditoCFOP->FieldByName(QString::fromLatin1(c)); };
        if (Q_BaseCreditoCFOP->IsEmpty() || q("CODIGO_BASE_CREDITO")->IsNull() || q("CODIGO_TIPO_CREDITO")->IsNull()) {
            for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
                f(c)->Clear();
            Recusa(QStringLiteral("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, "
                                  "para o CFOP ") +
                       cfop->AsString() + QStringLiteral("! Por favor, verifique!"),
                   DBEdit18);
        }
        if (i->State() != dsEdit && i->State() != dsInsert) i->Edit();
        const bool mudou = Cfop_Old != CFOP_new;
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
        if (Texto(Cabecalho, "EH_FRETE").toInt() == 0 && !paraguai) {
            const QString ufEmpresa = Texto(Cabecalho, "UF_EMPRESA"), ufParte = Texto(Cabecalho, "UF_CLIENTE_FORNECEDOR");
            if (ufEmpresa == ufParte && natureza != QLatin1String("DE"))
                Recusa(QStringLiteral("Não pode utilizar este CFOP, pois não é de Dentro do Estado!"), DBEdit18);
            if (ufEmpresa != ufParte && ufParte == QLatin1String("EX") && natureza != QLatin1String("EI"))
                Recusa(QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !"), DBEdit18);
            if (ufEmpresa != ufParte && ufParte != QLatin1String("EX") && natureza != QLatin1String("FE"))
                Recusa(QStringLiteral("Não pode utilizar este CFOP, pois não é Fora do Estado!"), DBEdit18);
        }
        // The item's CFOP name is its NOME_NATUREZA_OPERACAO.
        if (TField* nome = i->FindField(QStringLiteral("NOME_NATUREZA_OPERACAO"))) nome->SetValue(q.FieldByName(QStringLiteral("NOME"))->Value());
    }
    // 4
    Valor_Unitario(DBEdit18);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter(TObject*) {
    sit_trib_Old = MainTable->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->AsString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyPress(TObject*, Char& Key) {
    if (!(Key >= u'0' && Key <= u'9') && Key != Char(8)) Key = Char(0);
}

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
        if (chkLiberadoICMS->Checked()) chkLiberadoICMS->SetChecked(false);
        else chkLiberadoICMSClick(chkLiberadoICMS);
    }
    // 3, 4
    auto flag = [this](const char* c) {
        return Q_Categoria->Active() && !Q_Categoria->IsEmpty() ? Q_Categoria->FieldByName(QString::fromLatin1(c))->AsFloat() : 0.0;
    };
    const double transferencia = flag("NOTA_TRANSFERENCIA_ICMS"), regime = flag("POSSUI_REGIME_ESPECIAL");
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
        if (!paraguai) {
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
    if (!numero) V_CodigoTipoTributacao = 0;
    // 7: the book remark box.
    if (Texto(Cabecalho, "SITUACAO").left(1) != QLatin1String("F")) {
        dbCheckImprimeObsLivros->SetEnabled(!vHabilitaCheck);
        if (mudou) {
            if (antigo.trimmed().isEmpty()) {
                dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
            } else {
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
    a[atualiza_valor_imposto] = !chkLiberadoICMS->Checked();
    verifica_situacao(cst, f("SITUACAO_TRIBUTARIA_IPI")->AsString(), f("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, a);
    // 10
    Valor_Unitario(DBEdit20);
    CalculaDifalItem();
    configuraIcmsDestacadoNfe(V_CodigoTipoTributacao);
    // 11, 12
    if (mudou) {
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
    a[atualiza_valor_ipi] = !chkLiberadoIPI->Checked();
    a[atualiza_base_ipi] = mudou;
    verifica_situacao(f("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), sitTribIPINew, f("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, a);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Enter(TObject*) {
    sit_trib_pis_cofins_old = MainTable->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->AsString();
}

} // namespace kaldo
