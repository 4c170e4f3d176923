// The last stage of resolving a load: each authorised CT-e of its notes is
// entered as an incoming invoice (a freight note on the buying side) by the
// incoming list's unattended import. Its key goes into the received-document
// list first, so that a CT-e is entered automatically once; failures are kept
// on the order's platform row.
#include "freight/U_MultiCTe.h"

#include "core/U_KALDO_Consultas.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml_import/U_RegraImpostoEntrada.h"
#include "incoming/xml_import/U_XML_Recebido.h"
#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

#include "freight/U_MultiCTe_SQL.inc"

namespace {

QString Aspas(const char* t) { return QLatin1Char('"') + QString::fromUtf8(t) + QLatin1Char('"'); }

// Values copied out of a Q_NotasFiscais row, so that the import loop does not depend on where that
// query's cursor stands.
struct NotaCTe {
    double idItem = 0, protocolo = 0, empresa = 0, numeroDocumento = 0, numero = 0, valorTotal = 0;
    QString chave, serie, situacao;
    TDateTime emissao = 0;
};

// A failed configuration check: its text is on the order, the stage ends.
struct CheckFalhou {
    // Not derived from Exception, so the general handlers do not take it and it reaches its own
    // clause.
    QString mensagem;
};

} // namespace

// Works in two passes: the first copies the qualifying notes out of the query, the second lists
// each key, checks the configuration and runs the import. It leaves Q_ParametroMultiCte open,
// id_categoria_MultiCTe set and Q_NotasFiscais on the note's row, because ImportaXmlMultiCTE reads
// all three.
void TF_MultiCTe::EntraCTesNotaEntrada() {
    ReabreNotas();
    QList<NotaCTe> notas;
    for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
        const QString s = Q_NotasFiscais->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        // The note itself must be in situation A or T and its CT-e in A: T with A is taken, A with
        // an empty CT-e situation is skipped.
        if ((s != QLatin1String("A") && s != QLatin1String("T")) ||
            Q_NotasFiscais->FieldByName(QStringLiteral("CTE_SITUACAO"))->AsString() != QLatin1String("A"))
            continue;
        NotaCTe n;
        n.idItem = Q_NotasFiscais->FieldByName(QStringLiteral("ID_ITEM_MULTICTE"))->AsFloat();
        n.protocolo = Q_NotasFiscais->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO"))->AsFloat();
        n.empresa = Q_NotasFiscais->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
        n.numeroDocumento = Q_NotasFiscais->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsFloat();
        n.numero = Q_NotasFiscais->FieldByName(QStringLiteral("CTE_NUMERO"))->AsFloat();
        n.valorTotal = Q_NotasFiscais->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat();
        n.chave = Q_NotasFiscais->FieldByName(QStringLiteral("CTE_CHAVE_ACESSO"))->AsString();
        n.serie = Q_NotasFiscais->FieldByName(QStringLiteral("CTE_SERIE"))->AsString();
        n.situacao = Q_NotasFiscais->FieldByName(QStringLiteral("CTE_SITUACAO"))->AsString();
        n.emissao = Q_NotasFiscais->FieldByName(QStringLiteral("CTE_DATA_EMISSAO"))->AsDateTime();
        notas.append(n);
    }
    if (notas.isEmpty()) return;
    // The load's company selects the parameters and is the one the import runs for, while the
    // received-document row carries the company of the note.
    const double empresaCarga = Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    Q_Remetente->Close();
    Q_Remetente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresaCarga);
    Q_Remetente->Open();
    for (const NotaCTe& n : notas) {
        TQuery conta;
        conta.SetDatabaseName(QStringLiteral("Data_Base"));
        conta.SQL().SetText(QString::fromUtf8(kSqlContaChave));
        conta.ParamByName(QStringLiteral("CHAVE")).SetAsString(n.chave);
        conta.Open();
        // A key already listed is passed over. This covers a second run and also two notes sharing
        // one CT-e, since the first of them lists the key before the second is counted.
        if (conta.FieldByName(QStringLiteral("QTDE"))->AsInteger() > 0) continue;
        try {
            TQuery u;
            u.SetDatabaseName(QStringLiteral("Data_Base"));
            u.SQL().SetText(QString::fromUtf8(kSqlInsereConsultaRetorno));
            u.ParamByName(QStringLiteral("CHAVE")).SetAsString(n.chave);
            u.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(n.empresa);
            u.ParamByName(QStringLiteral("DHEMI")).SetAsDateTime(n.emissao);
            u.ParamByName(QStringLiteral("SERIE")).SetAsString(n.serie);
            u.ParamByName(QStringLiteral("NNF")).SetAsFloat(n.numero);
            u.ParamByName(QStringLiteral("SITUACAO_NFE")).SetAsString(n.situacao);
            u.ParamByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(n.valorTotal);
            u.ParamByName(QStringLiteral("CNPJ_EMITENTE")).SetAsString(Q_Remetente->FieldByName(QStringLiteral("CNPJ_CPF"))->AsString());
            u.ParamByName(QStringLiteral("NOME_EMITENTE")).SetAsString(Q_Remetente->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString());
            u.ParamByName(QStringLiteral("DATA_HORA_CRIACAO")).SetAsDateTime(DataHoraServidor());
            u.ExecSQL();
            // The inner block separates the failures of checks and import from those of the insert
            // above. By now the key is listed, and nothing below takes it out again when a check
            // or the import fails.
            try {
                exibirLog(QStringLiteral("Iniciando importação da Nota Fiscal de Entrada."), clBlack);
                exibirLog(QStringLiteral(" "), clBlack);
                GravaLogErroMultiCTE(n.protocolo, QString());
                if (!impostoEntradaAutomatico())
                    throw CheckFalhou{QStringLiteral("É necessário ativar as Regras de Imposto Automático para realizar a "
                                                     "importação do Multi Cte")};
                const Variant inicio = inicioImpostoEntradaAutomatico();
                // Both sides are cut to the day, so the hour does not matter: with a start on 10
                // March at 14:00, a CT-e issued that day at 08:00 passes and one from 9 March at
                // 23:00 is refused. A null start means no date limit.
                if (!VarIsNull(inicio) && DateOf(n.emissao) < DateOf(inicio.toDouble()))
                    throw CheckFalhou{QStringLiteral("Data de Emissão é ") + Aspas("anterior") +
                                      QStringLiteral(" a data de ativação das Regras de Imposto Automático")};
                Q_ParametroMultiCte->Close();
                Q_ParametroMultiCte->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresaCarga);
                Q_ParametroMultiCte->Open();
                // Kept in the member because ImportaXmlMultiCTE takes the category from there and
                // not from the query; zero counts as not configured.
                id_categoria_MultiCTe = Q_ParametroMultiCte->FieldByName(QStringLiteral("MULTICTE_CATEGORIA"))->AsFloat();
                if (id_categoria_MultiCTe == 0)
                    throw CheckFalhou{QStringLiteral("Não foi configurado uma ") + Aspas("Categoria de Entrada") +
                                      QStringLiteral(" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo de "
                                                     "Vendas -> Aba ") +
                                      Aspas("Multi CTe") + QStringLiteral(" -> ") + Aspas("Categoria CTe") + QStringLiteral(".")};
                if (Q_ParametroMultiCte->FieldByName(QStringLiteral("MULTICTE_CONTA_CONTABIL"))->AsFloat() == 0)
                    throw CheckFalhou{QStringLiteral("Não foi configurado uma ") + Aspas("Conta Contábil") +
                                      QStringLiteral(" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo de "
                                                     "Vendas -> Aba ") +
                                      Aspas("Multi CTe") + QStringLiteral(" -> Distribuição Financeira -> ") +
                                      Aspas("Conta Contábil") + QStringLiteral(".")};
                // The cost object is required only when POSSUI_CENTRO_CUSTO is 1; otherwise a zero
                // goes on to the import as it is.
                if (Q_ParametroMultiCte->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))->AsInteger() == 1 &&
                    Q_ParametroMultiCte->FieldByName(QStringLiteral("MULTICTE_OBJETO_CUSTO"))->AsFloat() == 0)
                    throw CheckFalhou{QStringLiteral("Não foi configurado um ") + Aspas("Objeto de Custo") +
                                      QStringLiteral(" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo de "
                                                     "Vendas -> Aba ") +
                                      Aspas("Multi CTe") + QStringLiteral(" -> Distribuição Financeira -> ") +
                                      Aspas("Objeto de Custo") + QStringLiteral(".")};
                // The first pass left the cursor past the last row, and ImportaXmlMultiCTE reads
                // the protocol, XML and issue date from the current one, so the note's row has to
                // be found again first.
                Q_NotasFiscais->Locate(QStringLiteral("ID_ITEM_MULTICTE"), n.idItem);
                if (ImportaXmlMultiCTE(empresaCarga, n.chave, n.numeroDocumento)) {
                    exibirLog(QStringLiteral("Nota Fiscal de Entrada importada com sucesso."), clGreen);
                } else {
                    exibirLog(QStringLiteral("Houveram inconsistências na importação da Nota Fiscal de Entrada."), clRed);
                }
                exibirLog(QStringLiteral(" "), clBlack);
            } catch (const CheckFalhou& c) {
                // Ends the whole stage, not just this note. The notes after it have not had their
                // keys listed yet, so a later run can still take them.
                GravaLogErroMultiCTE(n.protocolo, c.mensagem);
                return;
            } catch (const EAbort&) {
                // EAbort is itself an Exception, so it needs its clause ahead of the general one;
                // the outer block repeats the pair because this rethrow passes through it.
                throw;
            } catch (const Exception& e) {
                // Unlike a failed check, an import error concerns this note alone: it is recorded
                // on the order and the loop goes on with the next.
                GravaLogErroMultiCTE(n.protocolo, e.Message());
                exibirLog(QStringLiteral("Houveram inconsistências na importação da Nota Fiscal de Entrada."), clRed);
                exibirLog(QStringLiteral(" "), clBlack);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            // Reached when the insert fails, before any check has run, or when one of the inner
            // handlers throws; the remaining notes are still processed.
            GravaLogErroMultiCTE(n.protocolo, e.Message());
        }
    }
}

QString TF_MultiCTe::VersaoXML(const QString& texto, const QString& tipo) { return VersaoXMLDocumento(texto, tipo); }

void TF_MultiCTe::CarregaXML(const QString& texto, const QString& tipo) {
    const QString versao = VersaoXML(texto, tipo);
    // Read by the screen that will enter it, so its refusal is told as a read failure.
    if (versao == QLatin1String("3.00") || versao == QLatin1String("4.00")) {
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo tela(nullptr);
        tela.XMLDocument1->XML() << texto;
        tela.ExecutaWS(tipo);
    } else {
        TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo tela(nullptr);
        tela.XMLDocument1->XML() << texto;
        tela.ExecutaWS(tipo);
    }
}

// Gathers one note's data and hands it to the incoming list. The caller must have placed
// Q_NotasFiscais on the note, opened Q_ParametroMultiCte and set id_categoria_MultiCTe. False
// means the XML was refused or the list reported failure; errors raised by the list itself go up
// to the caller.
bool TF_MultiCTe::ImportaXmlMultiCTE(double CodigoEmpresa, const QString& ChaveAcesso, double) {
    TImportacaoMultiCTe cte;
    cte.Empresa = CodigoEmpresa;
    cte.Chave = ChaveAcesso;
    cte.Protocolo = Q_NotasFiscais->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO"))->AsFloat();
    cte.Tabela = TTabelaMultiCTe::Item;
    TField* xml = Q_NotasFiscais->FieldByName(QStringLiteral("CTE_XML"));
    // A null CTE_XML skips the verification and the reading but not the import, which learns of it
    // through this flag. An empty text that is not null is still verified.
    cte.TemXml = !xml->IsNull();
    cte.Xml = xml->AsString();
    if (cte.TemXml) {
        try {
            // Checked before a mapping screen reads it: what the screens would
            // take without a word (no authorisation, another key, a negative
            // value) is refused here, on the order.
            VerificaXMLRecebido(cte.Xml, false, QStringLiteral("da chave de acesso ") + ChaveAcesso.trimmed());
            CarregaXML(cte.Xml, QStringLiteral("CTE"));
        } catch (const Exception& e) {
            // The reason is written here because the caller, given false, only shows a general
            // message. An EAbort raised while reading also ends here, so it fails this note and
            // does not stop the stage.
            GravaLogErroMultiCTE(cte.Protocolo, QStringLiteral("Erro ao importar XML: ") + e.Message() +
                                                    QStringLiteral(" - Chave de Acesso: ") + ChaveAcesso);
            return false;
        }
    }
    cte.DataEmissao = Q_NotasFiscais->FieldByName(QStringLiteral("CTE_DATA_EMISSAO"))->AsDateTime();
    // The server's day without its time: 14:35 becomes midnight of the same date.
    cte.DataEntrada = DateOf(DataHoraServidor());
    cte.Categoria = id_categoria_MultiCTe;
    cte.Conta = Q_ParametroMultiCte->FieldByName(QStringLiteral("CONTA"))->AsFloat();
    cte.ObjetoCusto = Q_ParametroMultiCte->FieldByName(QStringLiteral("MULTICTE_OBJETO_CUSTO"))->AsFloat();
    cte.DescricaoConta = Q_ParametroMultiCte->FieldByName(QStringLiteral("DESCR_CONTA_CONTABIL_MC"))->AsString();
    cte.DescricaoObjetoCusto = Q_ParametroMultiCte->FieldByName(QStringLiteral("DESCR_OBJETO_CUSTO_MC"))->AsString();
    // The pointer releases the form through TFormFree on every way out, including an exception
    // during the import.
    std::unique_ptr<TF_Nota_Entrada_Novo, TFormFree> lista(CreateForm<TF_Nota_Entrada_Novo>(this));
    lista->codEmpresa = CodigoEmpresa;
    // Called by hand because the form is never displayed here; codEmpresa is set first so that the
    // handler already finds the company.
    lista->FormShow(lista.get());
    return lista->ImportaMultiCTe(cte);
}

} // namespace kaldo
