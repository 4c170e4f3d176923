// The host kit: entries that hand kaldo-host the objects a print export
// of the stand-alone invoices takes from the real host (its stand-alone
// invoice screen with the three datasets the service invoice reads, the
// printer dialog and the chosen rural property the forms ask, and a
// dot-matrix component), and one that opens the electronic-document centre on a kind of
// document whose list kaldo-host wrote. They are not print exports; only
// kaldo-host uses them. The objects belong to the application and go with
// LibExit.
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "core/U_Global_Library.h"
#include "edoc/U_eDoc.h"
#include "edoc/dialogs/U_LayoutNotaFiscal.h"
#include "freight/U_Fretes_CTRC.h"
#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "layouts/standalone/U_Nota_Avulsa_Hospedeiro.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/ReportOutput.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/cuts/U_DigitacaoPedidoCorteProduto.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "orders/cuts/U_DigitacaoPedidoListaCortesProdutos.h"
#include "orders/price_release/U_LiberacaoPreco.h"
#include "payables/U_AprovacaoTituloPagarDetalhe.h"
#include "payables/banks/U_Banco.h"
#include "payables/banks/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "library/KitDevolucao.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/returns/U_MotivoDevolucao.h"
#include "receivables/returns/U_ExportacaoProdutosExpedidos.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "library/KitImportacaoXML.h"
#include "library/KitImportacaoXMLV1.h"
#include "library/KitImportacaoXMLV2.h"
#include "library/KitDadosXML.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <QImage>

namespace {

using namespace vcl;

// The stand-in of the host's "Nota Fiscal de Saída Manual" screen: the
// invoices listed under key 3, their service items and their ISS row; its
// printer dialog, and the rural property kaldo-host chose (--propriedade).
class TTelaNotaAvulsaHospedeiro : public TComponent, public kaldo::avulsa::TTelaNotaAvulsa {
public:
    std::optional<double> propriedade;

    std::optional<double> ID_PROPRIEDADE_RURAL() const override { return propriedade; }

    explicit TTelaNotaAvulsaHospedeiro(TComponent* owner) : TComponent(owner) {
        SetName(QStringLiteral("F_Nota_Avulsa"));
        (new TPrintDialog(this))->SetName(QStringLiteral("PrintDialog1"));
        auto q = [this](const char* nome, const char* texto) {
            auto* c = new TQuery(this);
            c->SetName(QString::fromLatin1(nome));
            c->SetDatabaseName(QStringLiteral("Data_Base"));
            c->SQL().SetText(QString::fromUtf8(texto));
        };
        q("Q_NotaSaida", R"(SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA,
       KALDO_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       KALDO_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       N.DATA_EMISSAO, concat(E.ID_ENTIDADE, ' - ', E.NOME) NOME_CLIENTE, E.TIPO_ENTIDADE TIPO_PESSOA,
       COALESCE(PR.ENDERECO, C.ENDERECO) ENDERECO_CLIENTE, COALESCE(PR.CIDADE, C.CIDADE) CIDADE_CLIENTE,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL AND C.UF = 'EX' THEN NULL ELSE COALESCE(PR.UF, C.UF) END UF_CLIENTE,
       CASE WHEN C.UF = 'EX' THEN NULL ELSE KALDO.SO_NUMERO(C.CGC) END CNPJ_CLIENTE,
       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL AND C.UF = 'EX' THEN NULL ELSE C.INSCRICAO_ESTADUAL END
         INSCRICAO_ESTADUAL_CLIENTE,
       N.OBSERVACOES_CORPO, N.VALOR_TOTAL
  FROM KALDO_MAT.NOTA_SAIDA N
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
  LEFT JOIN KALDO_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL
 WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 3)
   AND N.ORIGEM = 'M'
 ORDER BY N.SEQUENCIAL_NOTA_SAIDA)");
        q("Q_Itens", R"(SELECT to_char(I.SEQUENCIAL_PRODUTO, 'FM000000') CODIGO_PRODUTO,
       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN I.PESO ELSE I.QUANTIDADE END QUANTIDADE,
       I.DESCRICAO, I.VALOR_UNITARIO, I.VALOR_TOTAL
  FROM KALDO_MAT.ITEM_NOTA_SERVICO I
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
 ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO)");
        q("Q_Tributacao", R"(SELECT DISTINCT T.ID_TRIBUTACAO_SAIDA, T.BASE_CALCULO, T.ALIQUOTA,
       T.IMPOSTO_DEBITADO
  FROM KALDO_FIS.TRIBUTACAO_SAIDA T
 WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND T.CODIGO_TIPO_IMPOSTO = 11 AND T.CODIGO_TIPO_TRIBUTACAO = 1
 ORDER BY T.ID_TRIBUTACAO_SAIDA)");
    }
};

template <class F>
void* Kit(const char* nome, F cria) {
    void* objeto = nullptr;
    auto chamada = [&] { objeto = cria(); };
    kaldo::ExecutaChamadaDoHospedeiro(nome, [](void* c) { (*static_cast<decltype(chamada)*>(c))(); }, &chamada);
    return objeto;
}

} // namespace

extern "C" __attribute__((visibility("default"))) void* kaldo_kit_tela_nota_avulsa() {
    return Kit("kaldo_kit_tela_nota_avulsa",
               [] { return static_cast<TComponent*>(new TTelaNotaAvulsaHospedeiro(Application)); });
}

// The rural property chosen on the stand-in screen: a key, or "" for none.
// Returns 0 when set, 1 without the screen, 2 for a key that is not a number.
extern "C" __attribute__((visibility("default"))) int kaldo_kit_propriedade_rural(const char* chave) {
    auto* tela = dynamic_cast<TTelaNotaAvulsaHospedeiro*>(kaldo::avulsa::TelaNotaAvulsaHospedeiro());
    if (!tela) return 1;
    const QString texto = QString::fromUtf8(chave ? chave : "").trimmed();
    if (texto.isEmpty()) {
        tela->propriedade.reset();
        return 0;
    }
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    if (!ok) return 2;
    tela->propriedade = valor;
    return 0;
}

// The stand-in of the host's return-invoice screen for a return export: its
// returns are those of key 0, the current row the `primeira` of them, and
// its rural property that return's incoming invoice's (0 without one).
// Null for an export of another family.
extern "C" __attribute__((visibility("default"))) void* kaldo_kit_tela_devolucao(const char* exportacao, const char* primeira) {
    const kaldo::TExportacao* e = exportacao ? kaldo::TabelaExportacoes().Procura(QString::fromUtf8(exportacao)) : nullptr;
    if (!e || e->Familia != kaldo::TFamiliaExportacao::NotaDevolucao) return nullptr;
    const QString chave = QString::fromUtf8(primeira ? primeira : "");
    return Kit("kaldo_kit_tela_devolucao", [&chave] {
        auto* tela = new kaldo::TF_Devolucao_Nota_Saida(Application);
        TQuery* q = tela->Q_Devolucao;
        q->SQL().SetText(QStringLiteral(
            "SELECT DC.ID_DEVOLUCAO_CLIENTE, COALESCE(NE.ID_PROPRIEDADE_RURAL, 0) ID_PROPRIEDADE_RURAL\n"
            "  FROM KALDO_VEN.DEVOLUCAO_CLIENTE DC\n"
            "  LEFT JOIN KALDO_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA\n"
            " WHERE DC.ID_DEVOLUCAO_CLIENTE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)\n"
            " ORDER BY CASE WHEN DC.ID_DEVOLUCAO_CLIENTE = CAST(:PRIMEIRA AS numeric) THEN 0 ELSE 1 END,\n"
            "          DC.ID_DEVOLUCAO_CLIENTE"));
        q->ParamByName(QStringLiteral("PRIMEIRA")).SetAsString(chave);
        q->Open();
        if (!q->IsEmpty()) tela->propriedade_rural = q->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->AsFloat();
        return static_cast<TComponent*>(tela);
    });
}

extern "C" __attribute__((visibility("default"))) void* kaldo_kit_rdprint() {
    return Kit("kaldo_kit_rdprint", [] {
        auto* rd = new TRDprint(Application);
        rd->SetName(QStringLiteral("RDprint_Hospedeiro"));
        // The host's page for the forms that set none (the Quenida forms'
        // 72 lines of 170 columns); every other form sets its own.
        rd->SetTamanhoQteLinhas(72);
        rd->SetTamanhoQteColunas(170);
        return static_cast<TComponent*>(rd);
    });
}

// The centre held in its global while `abre` runs it on the host's documents.
static int kaldo_kit_edoc_centro(const std::function<void(kaldo::TF_eDoc&)>& abre) {
    void* ok = Kit("kaldo_kit_edoc", [&abre] {
        std::unique_ptr<kaldo::TF_eDoc, TFormFree> centro(CreateForm<kaldo::TF_eDoc>(Application));
        kaldo::F_eDoc = centro.get();
        struct Solta {
            ~Solta() { kaldo::F_eDoc = nullptr; }
        } solta;
        abre(*centro);
        return static_cast<void*>(Application);
    });
    return ok ? 0 : 1;
}

// The point-of-sale caller on one coupon: "pdv:OPERACAO:CUPOM" with OPERACAO
// enviar, resolver, consultar, descartar, status, cancelar (with the demo's
// fixed justification), inutilizar (the coupon's own number in its key's
// series), xml (the authorised XML saved), reenviar, imprimir (a second
// copy), email (to the coupon's address), or the CF-e SAT's sat-enviar,
// sat-reenviar and sat-cancelar. The caller's connection
// is the host's, attached as DBXConnection; the memo is printed as text.
static int kaldo_kit_edoc_pdv(const QString& tipo) {
    const QStringList partes = tipo.split(u':');
    bool ok = partes.size() == 3;
    const double cupom = ok ? partes[2].toDouble(&ok) : 0;
    const QString operacao = partes.value(1);
    static const QStringList operacoes{"enviar",   "resolver",   "consultar", "descartar",
                                         "status",   "cancelar",   "inutilizar", "xml",
                                         "reenviar", "imprimir",   "email",      "sat-enviar",
                                         "sat-reenviar", "sat-cancelar"};
    if (!ok || cupom <= 0 || !operacoes.contains(operacao)) return 1;
    void* feito = Kit("kaldo_kit_edoc", [&] {
        kaldo::Global_Library()->AnexarConexao(FindDatabase(QStringLiteral("Data_Base"))->Handle());
        struct Solta {
            ~Solta() {
                kaldo::F_eDoc = nullptr;
                kaldo::Global_Library()->AnexarConexao(nullptr);
            }
        } solta;
        std::unique_ptr<kaldo::TF_eDoc, TFormFree> centro(CreateForm<kaldo::TF_eDoc>(Application));
        kaldo::F_eDoc = centro.get();
        std::unique_ptr<TForm, TFormFree> caixa(CreateForm<TForm>(Application));
        auto* mmFita = new TRichEdit(caixa.get());
        mmFita->SetParent(caixa.get());
        TQuery q;
        q.SetDatabaseName(kaldo::BancoPDV());
        q.SQL().SetText(QStringLiteral("SELECT CODIGO_EMPRESA, SEQUENCIAL_PDV, CHAVE_ACESSO, TIPO_NOTA FROM KALDO_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(cupom);
        q.Open();
        if (q.IsEmpty()) throw Exception(QStringLiteral("Cupom não encontrado: ") + partes[2]);
        const kaldo::TTipoEnvioNFCe envio =
            q.FieldByName(QStringLiteral("TIPO_NOTA"))->AsString() == QLatin1String("NFE") ? kaldo::TeNFE : kaldo::teNFCE;
        const QString chave = q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
        centro->setarParametrosEDocNFCe(q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger(), kaldo::tcDBE,
                                        q.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->AsFloat(), kaldo::oePDV);
        QString resultado;
        if (operacao == QLatin1String("enviar"))
            resultado = centro->EnviarNFCe(cupom, mmFita, kaldo::TFormaEmissao(), envio) ? QStringLiteral("True") : QStringLiteral("False");
        else if (operacao == QLatin1String("resolver")) resultado = centro->ResolverNFCe(cupom, chave, mmFita, envio);
        else if (operacao == QLatin1String("consultar")) resultado = centro->ConsultarNFCe(cupom, chave, mmFita, envio).situacao;
        else if (operacao == QLatin1String("descartar")) centro->DescartarNFCe(cupom, chave, mmFita, envio);
        else if (operacao == QLatin1String("cancelar")) {
            try {
                centro->CancelarNFCe(cupom, chave, QStringLiteral("Cancelamento solicitado pelo consumidor"), mmFita,
                                     QStringLiteral("KALDO_DEMO"), envio);
            } catch (const EAbort&) {
                // The error is in the dialog and on the memo.
            }
            TQuery s;
            s.SetDatabaseName(kaldo::BancoPDV());
            s.SQL().SetText(QStringLiteral("SELECT SITUACAO FROM KALDO_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
            s.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(cupom);
            s.Open();
            resultado = s.FieldByName(QStringLiteral("SITUACAO"))->AsString();
        } else if (operacao == QLatin1String("inutilizar")) {
            const QString numero = QString::number(chave.mid(25, 9).toLongLong());
            const kaldo::TRetornoManager r =
                centro->InutilizarNFCe(QString::number(chave.mid(22, 3).toInt()), numero, numero,
                                       QStringLiteral("Numeração não utilizada pelo caixa"), false, envio);
            resultado = r.codigoRetorno + QLatin1Char(' ') + r.descricaoRetorno;
        } else if (operacao == QLatin1String("xml")) centro->RecuperarXMLNFCe(chave, mmFita, cupom, envio);
        else if (operacao == QLatin1String("reenviar"))
            resultado = centro->ReenviarNFCe(mmFita, kaldo::TFormaEmissao(), 0, envio, QStringLiteral("KALDO_DEMO"), cupom)
                            ? QStringLiteral("True") : QStringLiteral("False");
        else if (operacao == QLatin1String("imprimir")) centro->ImprimirNFCe(chave, mmFita);
        else if (operacao == QLatin1String("email")) {
            TQuery m;
            m.SetDatabaseName(kaldo::BancoPDV());
            m.SQL().SetText(QStringLiteral("SELECT EMAIL FROM KALDO_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
            m.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(cupom);
            m.Open();
            centro->EnviarEmailNFCe(cupom, m.FieldByName(QStringLiteral("EMAIL"))->AsString(), chave, mmFita, envio);
        } else if (operacao == QLatin1String("sat-enviar"))
            resultado = centro->EnviarCFeSAT(cupom, mmFita, kaldo::TFormaEmissao(), kaldo::TeCFE).situacao;
        else if (operacao == QLatin1String("sat-reenviar"))
            resultado = centro->ReenviarCFe(cupom, mmFita, kaldo::TFormaEmissao(), QStringLiteral("KALDO_DEMO"), kaldo::TeCFE)
                            ? QStringLiteral("True") : QStringLiteral("False");
        else if (operacao == QLatin1String("sat-cancelar")) {
            try {
                centro->CancelarCFe(cupom, chave, QStringLiteral("Cancelamento solicitado pelo consumidor"), mmFita,
                                    QStringLiteral("KALDO_DEMO"), kaldo::TeCFE);
            } catch (const EAbort&) {
                // The error is in the dialog and on the memo.
            }
        }
        else centro->ConsultarStatusNFCe(mmFita);
        for (int i = 0; i < mmFita->Lines()->Count(); ++i) std::printf("%s\n", mmFita->Lines()->Strings(i).toUtf8().constData());
        std::printf("%s: %s\n", operacao.toUtf8().constData(), resultado.toUtf8().constData());
        std::fflush(stdout);
        return static_cast<void*>(Application);
    });
    return feito ? 0 : 1;
}

// The centre on one NF-e ("nfe:ID"), its NFe tab as the incoming-invoice
// screen opens it: the certificates of a printed stand-alone note start here.
static int kaldo_kit_edoc_nfe(const QString& argumento) {
    bool ok = false;
    const int id = argumento.toInt(&ok);
    if (!ok || id <= 0) return 1;
    return kaldo_kit_edoc_centro([id](kaldo::TF_eDoc& centro) { centro.gerenciarNFe(id); });
}

// The centre on the documents kaldo-host listed: "cte" (key 15), "nfse"
// (key 16, the list the NFS-e entry point is given), or "nfe:ID". Returns 0
// when it ran, 1 for an unknown kind or an error (reported as the calls of
// the host are).
extern "C" __attribute__((visibility("default"))) int kaldo_kit_edoc(const char* tipo) {
    const QString t = QString::fromUtf8(tipo ? tipo : "");
    // The NFS-e of key 16.
    if (t == QLatin1String("nfse")) return kaldo_kit_edoc_centro([](kaldo::TF_eDoc& centro) { centro.gerenciarNFSe(16); });
    if (t.startsWith(QLatin1String("pdv:"))) return kaldo_kit_edoc_pdv(t);
    if (t.startsWith(QLatin1String("nfe:"))) return kaldo_kit_edoc_nfe(t.mid(4));
    if (t != QLatin1String("cte")) return 1;
    return kaldo_kit_edoc_centro([](kaldo::TF_eDoc& centro) { centro.gerenciarCTe(); });
}

// A screen the host's menu opens with no argument, held in its global (of the
// screen's type or of an interface it implements) while it is shown modally,
// as the host's menu holds it.
template <class Global, class Tela = Global>
static int kaldo_kit_tela_modal(Global*& global) {
    void* feito = Kit("kaldo_kit_tela", [&global] {
        std::unique_ptr<Tela, TFormFree> tela(CreateForm<Tela>(Application));
        global = tela.get();
        struct Solta {
            Global*& global;
            ~Solta() { global = nullptr; }
        } solta{global};
        tela->ShowModal();
        return static_cast<void*>(Application);
    });
    return feito ? 0 : 1;
}

// A payable title in the browse's detail, the browse held hidden as the
// other screens hold it: a new title without a key, title KEY for change.
static int kaldo_kit_tela_titulo_pagar(const QString& argumento) {
    bool ok = true;
    const double chave = argumento.isEmpty() ? 0 : argumento.toDouble(&ok);
    if (!ok || chave < 0) return 2;
    void* feito = Kit("kaldo_kit_tela", [chave] {
        std::unique_ptr<kaldo::TF_Titulo_Pagar, TFormFree> titulos(CreateForm<kaldo::TF_Titulo_Pagar>(Application));
        kaldo::F_Titulo_Pagar = titulos.get();
        struct Solta {
            ~Solta() { kaldo::F_Titulo_Pagar = nullptr; }
        } solta;
        titulos->Q_Empresa->Open();
        titulos->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Variant(0), TLocateOptions());
        TQuery* q = titulos->Q_TituloPagar;
        q->Close();
        q->ParamByName(QStringLiteral("empresa")).SetAsFloat(0);
        q->ParamByName(QStringLiteral("Chave")).SetAsFloat(chave == 0 ? 1 : chave);
        for (const char* p : {"aberto", "liquidado", "vencido"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        q->Open();
        titulos->v_origem = QStringLiteral("T");
        if (chave == 0) titulos->B_NovoClick(nullptr);
        else if (!q->IsEmpty()) titulos->B_AlteraClick(nullptr);
        else throw Exception(QStringLiteral("Título %1 não encontrado").arg(chave, 0, 'f', 0));
        return static_cast<void*>(Application);
    });
    return feito ? 0 : 1;
}

// The return details of receivable title TITLE and return order ORDER, as
// the return order entry opens them.
static int kaldo_kit_tela_devolucao_detalhe(const QString& argumento) {
    const QStringList partes = argumento.split(QLatin1Char(':'));
    bool okTitulo = false, okPedido = false;
    const double titulo = partes.size() == 2 ? partes[0].toDouble(&okTitulo) : 0;
    const double pedido = partes.size() == 2 ? partes[1].toDouble(&okPedido) : 0;
    if (!okTitulo || !okPedido || titulo <= 0 || pedido <= 0) return 2;
    void* feito = Kit("kaldo_kit_tela", [titulo, pedido] {
        kaldo::MostraDetalhesDevolucao(Application, Variant(titulo), Variant(pedido));
        return static_cast<void*>(Application);
    });
    return feito ? 0 : 1;
}

// A payment of payable title KEY on the modality screen, as the title's
// "Modalidade Pagamento" tab opens it: payment ID (or the title's first; 0
// for the first) for change, a new payment when the title has none;
// "fechada" shows it as the incoming-invoice screen shows a closed invoice's.
static int kaldo_kit_tela_modalidade_pagamento(const QString& argumento) {
    const QStringList partes = argumento.split(QLatin1Char(':'));
    bool ok = partes.size() <= 3;
    const double chave = ok ? partes[0].toDouble(&ok) : 0;
    bool okId = true;
    const double id = ok && partes.size() >= 2 ? partes[1].toDouble(&okId) : 0;
    const bool fechada = partes.size() == 3 && partes[2] == QLatin1String("fechada");
    if (!ok || !okId || chave <= 0 || id < 0 || (partes.size() == 3 && !fechada)) return 2;
    void* feito = Kit("kaldo_kit_tela", [chave, id, fechada] {
        std::unique_ptr<kaldo::TF_Titulo_Pagar, TFormFree> titulos(CreateForm<kaldo::TF_Titulo_Pagar>(Application));
        kaldo::F_Titulo_Pagar = titulos.get();
        std::unique_ptr<kaldo::TF_Titulo_Pagar_Detalhe_Modalidade, TFormFree> tela(
            CreateForm<kaldo::TF_Titulo_Pagar_Detalhe_Modalidade>(Application));
        kaldo::F_Titulo_Pagar_Detalhe_Modalidade = tela.get();
        struct Solta {
            ~Solta() {
                kaldo::F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
                kaldo::F_Titulo_Pagar = nullptr;
            }
        } solta;
        titulos->Q_Empresa->Open();
        titulos->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Variant(0), TLocateOptions());
        TQuery* q = titulos->Q_TituloPagar;
        q->Close();
        q->ParamByName(QStringLiteral("empresa")).SetAsFloat(0);
        q->ParamByName(QStringLiteral("Chave")).SetAsFloat(chave);
        for (const char* p : {"aberto", "liquidado", "vencido"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        q->Open();
        if (q->IsEmpty()) throw Exception(QStringLiteral("Título %1 não encontrado").arg(chave, 0, 'f', 0));
        kaldo::TF_Titulo_Pagar_Detalhe* dados = kaldo::F_Titulo_Pagar_Detalhe;
        dados->AbreModalidades();
        dados->v_nota_entrada_fechado = fechada;
        TQuery* pagamentos = dados->Q_Titulo_Modalidade;
        if (id > 0 && !pagamentos->Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), Variant(id), TLocateOptions()))
            throw Exception(QStringLiteral("Pagamento %1 não encontrado").arg(id, 0, 'f', 0));
        if (pagamentos->IsEmpty()) tela->NovoRegistro(pagamentos);
        else tela->AlteraRegistro(pagamentos);
        return static_cast<void*>(Application);
    });
    return feito ? 0 : 1;
}

// "Liquidação de Títulos": plain, or with an outgoing note's key in return
// mode on the demo return of that note (kind "Devolução", partial), inside
// one transaction committed when the screen closes, as the wizard does.
static int kaldo_kit_tela_liquidacao(const QString& argumento) {
    bool ok = true;
    const double nota = argumento.isEmpty() ? 0 : argumento.toDouble(&ok);
    if (!ok || nota < 0) return 2;
    void* feito = Kit("kaldo_kit_tela", [nota] {
        std::unique_ptr<kaldo::TF_Recebimento_Titulo, TFormFree> tela(CreateForm<kaldo::TF_Recebimento_Titulo>(Application));
        kaldo::F_Recebimento_Titulo = tela.get();
        std::unique_ptr<kaldo::TDevolucaoHospedeiro> devolucao;
        struct Solta {
            ~Solta() {
                kaldo::F_Recebimento_Titulo = nullptr;
                kaldo::F_DevolucaoMercadoria = nullptr;
            }
        } solta;
        if (nota > 0) {
            devolucao = std::make_unique<kaldo::TDevolucaoHospedeiro>(nullptr, nota, 0, 0, false);
            kaldo::F_DevolucaoMercadoria = devolucao.get();
            TDatabase* db = FindDatabase(QStringLiteral("Data_Base"));
            db->StartTransaction();
            tela->PreparaDevolucao(*devolucao);
            tela->ShowModal();
            if (db->InTransaction()) db->Commit();
        } else {
            tela->ShowModal();
        }
        return static_cast<void*>(Application);
    });
    return feito ? 0 : 1;
}

// "Devolução de Produtos" on an outgoing note's key: the demo return screen
// holding that note's return, from which the return wizard opens.
static int kaldo_kit_tela_devolucao(const QString& argumento) {
    bool ok = true;
    const double nota = argumento.toDouble(&ok);
    if (argumento.isEmpty() || !ok || nota <= 0) return 2;
    void* feito = Kit("kaldo_kit_tela", [nota] {
        std::unique_ptr<kaldo::TF_DevolucaoMercadoria, TFormFree> tela(CreateForm<kaldo::TF_DevolucaoMercadoria>(Application, nota));
        tela->ShowModal();
        return static_cast<void*>(Application);
    });
    return feito ? 0 : 1;
}

// The cut dialogs over the order detail, as its cut buttons open them:
// "cortes-pedido:ORDER" (the cut list of that order) or "corte-produto:ITEM"
// (the item cut of that order item); the order list stays hidden, filtered
// to the order, and both go on every path.
static int kaldo_kit_tela_cortes(const QString& argumento, bool lista) {
    bool ok = false;
    const double chave = argumento.toDouble(&ok);
    if (!ok || chave <= 0) return 2;
    void* feito = Kit("kaldo_kit_tela", [chave, lista] {
        const Variant pedido = lista ? Variant(chave)
                                     : kaldo::BuscaValorCampo(QStringLiteral("KALDO_VEN.ITEM_PEDIDO"),
                                                              QStringLiteral("SEQUENCIAL_PEDIDO"),
                                                              QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), chave);
        const auto dados = VarIsNull(pedido) ? nullptr
                                             : kaldo::BuscaCamposRegistro(QStringLiteral("CODIGO_EMPRESA, DATA_EMISSAO"),
                                                                          QStringLiteral("KALDO_VEN.PEDIDO"),
                                                                          QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
        if (!dados)
            throw Exception(lista ? QStringLiteral("Pedido %1 não encontrado").arg(chave, 0, 'f', 0)
                                  : QStringLiteral("Item de pedido %1 não encontrado").arg(chave, 0, 'f', 0));
        struct Libera {
            ~Libera() {
                if (kaldo::F_DigitacaoPedidoDetalhe) {
                    kaldo::TF_DigitacaoPedidoDetalhe* d = kaldo::F_DigitacaoPedidoDetalhe;
                    kaldo::F_DigitacaoPedidoDetalhe = nullptr;
                    d->Free();
                }
                if (kaldo::F_DigitacaoPedido) {
                    kaldo::TF_DigitacaoPedido* l = kaldo::F_DigitacaoPedido;
                    kaldo::F_DigitacaoPedido = nullptr;
                    l->Free();
                }
            }
        } libera;
        kaldo::F_DigitacaoPedido = CreateForm<kaldo::TF_DigitacaoPedido>(Application);
        kaldo::TF_DigitacaoPedido* pedidos = kaldo::F_DigitacaoPedido;
        pedidos->origem = QStringLiteral("CA");
        TQuery* m = pedidos->MainTable;
        m->Close();
        kaldo::SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_PEDIDO*/"),
                              QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
        kaldo::SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
        for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
            m->ParamByName(QString::fromLatin1(p)).SetAsInteger(0);
        const TDateTime emissao = std::floor(dados->ParamByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
        m->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(dados->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        m->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido.toDouble());
        m->ParamByName(QStringLiteral("DATA")).SetAsDateTime(emissao);
        m->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(emissao);
        m->Open();
        kaldo::F_DigitacaoPedidoDetalhe = CreateForm<kaldo::TF_DigitacaoPedidoDetalhe>(Application);
        kaldo::TF_DigitacaoPedidoDetalhe* detalhe = kaldo::F_DigitacaoPedidoDetalhe;
        detalhe->MainTable = m;
        m->Edit();
        detalhe->FEdicaoDoRomaneio = true;
        TQuery* itens = detalhe->Q_Item_Pedido;
        itens->Close();
        itens->ParamByName(QStringLiteral("V_INDICE_DOLAR")).SetAsFloat(0);
        itens->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido.toDouble());
        itens->Open();
        if (lista) {
            std::unique_ptr<kaldo::TF_DigitacaoPedidoListaCortesProdutos, TFormFree> cortes(
                CreateForm<kaldo::TF_DigitacaoPedidoListaCortesProdutos>(Application));
            kaldo::F_DigitacaoPedidoListaCortesProdutos = cortes.get();
            cortes->ShowModal();
        } else {
            itens->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), chave);
            std::unique_ptr<kaldo::TF_DigitacaoPedidoCorteProduto, TFormFree> corte(
                CreateForm<kaldo::TF_DigitacaoPedidoCorteProduto>(Application));
            kaldo::F_DigitacaoPedidoCorteProduto = corte.get();
            corte->ShowModal();
        }
        return static_cast<void*>(Application);
    });
    return feito ? 0 : 1;
}

// A screen the host opens from its own menus, held as the host holds it:
// "titulo-receber" (a new title) or "titulo-receber" with a title key (that
// title) in the titles form's editor; "boleto-titulo" with a title key: the
// boleto dialog of that title; "liberacao-preco" (the price release list);
// "layout-nota-fiscal" (the pre-printed invoice layouts); "pedidos" (the
// sales-order list); "fretes-ctrc" (the freight bill register);
// "liquidacao[:NOTE]" (the title settlement screen, with a note key in return
// mode on that note); "devolucao:NOTE" (the return screen of that note); "instrucoes" (the collection
// instructions on many titles); "motivo-devolucao" (the return reasons);
// "exportacao-produtos" (the shipped-box transfer, both orders typed);
// "titulos-receber" (the receivable titles browse window); "notas-entrada"
// (the incoming-invoice list); "titulos-pagar" (the payable titles browse)
// and "titulo-pagar[:KEY]" (a new payable title, or title KEY, in the
// browse's detail); "modalidade-pagamento:KEY[:ID][:fechada]" (a payment of
// title KEY on the payment-modality screen); "devolucao-detalhe:TITLE:ORDER" (the return
// details of a receivable title and its return order); "banco" (the bank registry); "cortes-pedido:ORDER"
// and "corte-produto:ITEM" (the order detail's cut dialogs).
// "importacao-xml-v1:FILE", "importacao-xml-v2:FILE" and "importacao-xml-v3:FILE" (the mapping
// screens on a received XML); "dados-xml" (the XML source dialog of the --company company).
// Returns 0 when it ran, 1 for an error (reported as the calls of the host
// are) and 2 for an unknown screen or an argument the screen does not take.
extern "C" __attribute__((visibility("default"))) int kaldo_kit_tela(const char* nome, const char* arg) {
    const QString tela = QString::fromUtf8(nome ? nome : "");
    const QString argumento = QString::fromUtf8(arg ? arg : "");
    if (tela == QLatin1String("liquidacao")) return kaldo_kit_tela_liquidacao(argumento);
    if (tela == QLatin1String("devolucao")) return kaldo_kit_tela_devolucao(argumento);
    if (tela == QLatin1String("cortes-pedido")) return kaldo_kit_tela_cortes(argumento, true);
    if (tela == QLatin1String("corte-produto")) return kaldo_kit_tela_cortes(argumento, false);
    // The list screens take no argument; the pre-printed invoice layouts are
    // opened by no screen of the system, only from here.
    if (tela == QLatin1String("liberacao-preco"))
        return argumento.isEmpty() ? kaldo_kit_tela_modal(kaldo::F_LiberacaoPreco) : 2;
    if (tela == QLatin1String("layout-nota-fiscal"))
        return argumento.isEmpty() ? kaldo_kit_tela_modal(kaldo::F_LayoutNotaFiscal) : 2;
    if (tela == QLatin1String("pedidos")) return argumento.isEmpty() ? kaldo_kit_tela_modal(kaldo::F_DigitacaoPedido) : 2;
    if (tela == QLatin1String("fretes-ctrc")) return argumento.isEmpty() ? kaldo_kit_tela_modal(kaldo::F_Fretes_CTRC) : 2;
    if (tela == QLatin1String("instrucoes")) return argumento.isEmpty() ? kaldo_kit_tela_modal(kaldo::F_Instrucao_Titulo) : 2;
    if (tela == QLatin1String("motivo-devolucao"))
        return argumento.isEmpty() ? kaldo_kit_tela_modal(kaldo::F_MotivoDevolucao) : 2;
    if (tela == QLatin1String("titulos-receber"))
        return argumento.isEmpty() ? kaldo_kit_tela_modal(kaldo::F_Titulo_Receber_Novo) : 2;
    if (tela == QLatin1String("notas-entrada"))
        return argumento.isEmpty() ? kaldo_kit_tela_modal(kaldo::F_Nota_Entrada_Novo) : 2;
    if (tela == QLatin1String("titulos-pagar")) return argumento.isEmpty() ? kaldo_kit_tela_modal(kaldo::F_Titulo_Pagar) : 2;
    if (tela == QLatin1String("titulo-pagar")) return kaldo_kit_tela_titulo_pagar(argumento);
    if (tela == QLatin1String("modalidade-pagamento")) return kaldo_kit_tela_modalidade_pagamento(argumento);
    if (tela == QLatin1String("devolucao-detalhe")) return kaldo_kit_tela_devolucao_detalhe(argumento);
    if (tela == QLatin1String("banco")) return argumento.isEmpty() ? kaldo_kit_tela_modal(kaldo::F_Banco) : 2;
    if (tela == QLatin1String("importacao-xml-v3")) return kaldo::KitTelaImportacaoXMLV3(argumento);
    if (tela == QLatin1String("importacao-xml-v1")) return kaldo::KitTelaImportacaoXMLV1(argumento);
    if (tela == QLatin1String("importacao-xml-v2")) return kaldo::KitTelaImportacaoXMLV2(argumento);
    if (tela == QLatin1String("dados-xml")) return argumento.isEmpty() ? kaldo::KitTelaDadosXML() : 2;
    if (tela == QLatin1String("exportacao-produtos"))
        return argumento.isEmpty()
                   ? kaldo_kit_tela_modal<kaldo::TF_ExportacaoProdutosExpedidos,
                                          kaldo::devolucao::TF_ExportacaoProdutosExpedidos>(kaldo::F_ExportacaoProdutosExpedidos)
                   : 2;
    bool ok = true;
    const double chave = argumento.isEmpty() ? 0 : argumento.toDouble(&ok);
    if (tela != QLatin1String("boleto-titulo") && tela != QLatin1String("titulo-receber")) return 2;
    if (!ok || chave < 0) return 2;
    if (tela == QLatin1String("boleto-titulo")) {
        if (chave <= 0) return 2;
        void* feito = Kit("kaldo_kit_tela", [chave] {
            const Variant existe = kaldo::BuscaValorCampo(QStringLiteral("KALDO_FIN.TITULO_RECEBER"), QStringLiteral("1"),
                                          QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave);
            if (VarIsNull(existe)) throw Exception(QStringLiteral("Título %1 não encontrado").arg(chave, 0, 'f', 0));
            std::unique_ptr<kaldo::TF_Titulo_Receber_Novo_Detalhe_Boleto, TFormFree> dialogo(
                CreateForm<kaldo::TF_Titulo_Receber_Novo_Detalhe_Boleto>(Application));
            kaldo::F_Titulo_Receber_Novo_Detalhe_Boleto = dialogo.get();
            dialogo->setSequencialTitulo(chave);
            dialogo->ShowModal();
            return static_cast<void*>(Application);
        });
        return feito ? 0 : 1;
    }
    void* feito = Kit("kaldo_kit_tela", [chave] {
        std::unique_ptr<kaldo::TF_Titulo_Receber_Novo, TFormFree> titulos(CreateForm<kaldo::TF_Titulo_Receber_Novo>(Application));
        TQuery* q = titulos->Q_Titulo_Receber;
        q->Close();
        q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(0);
        q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        q->Open();
        if (chave == 0) titulos->B_NovoClick(nullptr);
        else if (!q->IsEmpty()) titulos->B_AlteraClick(nullptr);
        else throw Exception(QStringLiteral("Título %1 não encontrado").arg(chave, 0, 'f', 0));
        return static_cast<void*>(Application);
    });
    return feito ? 0 : 1;
}

// The key list kaldo-host fills with the notes of a print export: 0 for a
// stand-alone invoice form or a return form, 3 for the service invoice; -1
// for another export.
extern "C" __attribute__((visibility("default"))) int kaldo_kit_lista_notas(const char* exportacao) {
    if (!exportacao) return -1;
    const kaldo::TExportacao* e = kaldo::TabelaExportacoes().Procura(QString::fromUtf8(exportacao));
    if (!e) return -1;
    if (e->Familia == kaldo::TFamiliaExportacao::NotaAvulsa) return 0;
    if (e->Familia == kaldo::TFamiliaExportacao::NotaDevolucao) return 0;
    if (e->Familia == kaldo::TFamiliaExportacao::NotaServico) return 3;
    return -1;
}

// The jobs delivered to a printer or file since kaldo-host asked for them, so
// a run that prints without a window can say where each one went.
namespace {
std::vector<vcl::TPrintJobReport>& Impressos() {
    static std::vector<vcl::TPrintJobReport> v;
    return v;
}
} // namespace

extern "C" __attribute__((visibility("default"))) void kaldo_kit_impressos_registra() {
    Impressos().clear();
    vcl::SetPrintJobObserver([](const vcl::TPrintJobReport& r) { Impressos().push_back(r); });
}

// Calls `cada` with each job's destination (UTF-8) and pages; answers the count.
extern "C" __attribute__((visibility("default"))) int kaldo_kit_impressos(void (*cada)(const char*, int, void*), void* contexto) {
    for (const vcl::TPrintJobReport& r : Impressos())
        if (cada) cada(r.Destino.toUtf8().constData(), r.Paginas, contexto);
    return static_cast<int>(Impressos().size());
}

// Saves the first page of job `indice` as a picture drawn from its page
// model. 0 when saved, 1 without such a job or page, 2 when the file cannot be written.
extern "C" __attribute__((visibility("default"))) int kaldo_kit_impresso_imagem(int indice, const char* arquivo) {
    if (indice < 0 || indice >= static_cast<int>(Impressos().size())) return 1;
    const vcl::TReportDocument& doc = Impressos()[static_cast<size_t>(indice)].Documento;
    if (doc.Pages.empty()) return 1;
    const QImage img = vcl::RenderReportPage(doc.Pages.front(), 96.0);
    return img.save(QString::fromUtf8(arquivo ? arquivo : "")) ? 0 : 2;
}
