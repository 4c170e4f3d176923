// What the centre does with authorised manifests: cancellation, closing,
// driver inclusion, e-mail, XML export and remarks.
#include "edoc/U_eDoc.h"

#include "core/U_Base64.h"
#include "core/U_KALDO.h"
#include "edoc/dialogs/U_eDocCancelamento.h"
#include "edoc/dialogs/U_eDocObservacao.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace kaldo {

using namespace vcl;

namespace {

TDatabase* Base() { return DatabaseByName(QStringLiteral("Data_Base")); }

// Opens a transaction when none is; the event's writes wait for the server.
void Inicia() {
    if (!Base()->InTransaction()) Base()->StartTransaction();
}
void Confirma() {
    if (Base()->InTransaction()) Base()->Commit();
}
void Desfaz() {
    try {
        if (Base()->InTransaction()) Base()->Rollback();
    } catch (...) {
    }
}

// The numbers of the selected manifests whose situation is not among `aceitas`.
QString NumerosFora(TQuery* selecao, const QStringList& aceitas, int& linhas) {
    QStringList lista;
    linhas = 0;
    for (; !selecao->Eof(); selecao->Next()) {
        ++linhas;
        if (!aceitas.contains(selecao->FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString()))
            lista << selecao->FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString();
    }
    return lista.join(QLatin1Char(','));
}

void Recusa(const QString& texto) {
    MessageDlg(texto, mtWarning, mbOKOnly);
    Abort();
}

TQuery* Consulta1(TF_eDoc* f, const QStringList& sql) {
    auto* q = new TQuery(f);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetLines(sql);
    return q;
}

} // namespace

// ---------------------------------------------------------------- cancellation
void TF_eDoc::verificarSelecaoCancelamentoMDFe(TQuery* selecao) {
    int linhas = 0;
    const QString lista = NumerosFora(selecao, {QStringLiteral("A"), QStringLiteral("E")}, linhas);
    if (!lista.isEmpty())
        Recusa(QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) ") + lista +
               QStringLiteral(" pois somente é permitido o cancelamento de MDFe Autorizadas! "));
    if (linhas == 0) Recusa(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
    vNotaSaidaSelecionada = QStringLiteral("0");
}

void TF_eDoc::cancelarMDFe(TQuery* selecao) {
    F_eDocCancelamento->MemoJustificativaCancelamento->Lines()->Clear();
    F_eDocCancelamento->validaReimpressao(vNotaSaidaSelecionada);
    F_eDocCancelamento->ShowModal();
    if (!vConfirmaCancelamento) return;
    consultarStatusServicoMDFe();
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        cancelarMDFeDocumento(selecao->FieldByName(QStringLiteral("ID_MDFE"))->AsFloat());
    reselecionarMDFe(selecao);
}

void TF_eDoc::cancelarMDFeDocumento(double id) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetLines({QStringLiteral("SELECT M.ID_MDFE, M.JUSTIFICATIVA_CANCELAMENTO, M.DATA_CANCELAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO,"),
                      QStringLiteral("       COALESCE(M.DATA_CANCELAMENTO, LOCALTIMESTAMP(0)) DATA_CANCELAMENTO_MDFE,"),
                      QStringLiteral("       concat(replace(to_char(LOCALTIMESTAMP(0), 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T'),"),
                      QStringLiteral("              to_char(CURRENT_TIMESTAMP, 'TZH:TZM')) DATA_HORA_EVENTO"),
                      QStringLiteral("  FROM KALDO_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE")});
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id);
    q.Open();
    if (q.FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString() != QLatin1String("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"), mtWarning, mbOKOnly);
        return;
    }
    setarSituacaoMDFeProcessamento(id);
    vMensagemCancelamento.clear();
    if (!vConfirmaCancelamento) return;
    // The line goes raw: the cancellation dialog refuses a justification holding "&".
    exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
    Inicia();
    try {
        const QString corpo = QStringLiteral("ChaveNota=") + q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString() +
                              QStringLiteral("&Justificativa=") + vJustificativa + QStringLiteral("&DHEvento=") +
                              q.FieldByName(QStringLiteral("DATA_HORA_EVENTO"))->AsString();
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
        const QString resposta = requisitarPostTexto(QStringLiteral("/DorivezOZUZud/mdfe/cancela"), corpo);
        validaException(resposta);
        QString codigo;
        validaRetornoCancelamentoMDFe(resposta, codigo, id);
        Confirma();
    } catch (const EAbort&) {
        Desfaz();
        throw;
    } catch (const Exception& e) {
        Desfaz();
        throw Exception(e.Message());
    }
}

void TF_eDoc::validaRetornoCancelamentoMDFe(const QString& retorno, QString& codigo, double id) {
    QString resto = retorno;
    auto corta = [&]() {
        const qsizetype p = resto.indexOf(delimitador);
        const QString campo = p < 0 ? resto : resto.left(p);
        resto = p < 0 ? QString() : resto.mid(p + delimitador.size());
        return campo;
    };
    const QString protocolo = corta();
    codigo = corta();
    vMensagemCancelamento = resto;
    if (codigo != QLatin1String("135")) throw Exception(resto);
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetLines({QStringLiteral("UPDATE KALDO_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,"),
                      QStringLiteral("       JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = TRIM(upper(session_user)),"),
                      QStringLiteral("       SITUACAO_MDFE = 'C'"),
                      QStringLiteral(" WHERE ID_MDFE = :ID_MDFE")});
    q.ParamByName(QStringLiteral("PROTOCOLO")).SetAsString(protocolo);
    q.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(vJustificativa);
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id);
    q.ExecSQL();
    exibirLog(QString(), clGreen);
    exibirLog(resto, clGreen);
}

// ---------------------------------------------------------------- closing
void TF_eDoc::btnEncerraClick(TObject*) { encerrarFacade(); }

void TF_eDoc::encerrarFacade() {
    if (!abaMDFeAtiva()) return;
    if (MessageDlg(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    struct Religa {
        TF_eDoc* f;
        ~Religa() { f->habilitarBotoes(true, false); }
    } religa{this};
    TQuery* selecao = selecionarMDFe();
    try {
        RichProgresso->Lines()->Clear();
        habilitarBotoes(false, false);
        encerrarMDFe(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        reselecionarMDFe(selecao);
        exibirLog(QString(), clRed);
        exibirLog(e.Message(), clRed);
    }
}

void TF_eDoc::encerrarMDFe(TQuery* selecao) {
    consultarStatusServicoMDFe();
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        encerrarMDFeDocumento(selecao->FieldByName(QStringLiteral("ID_MDFE"))->AsFloat());
    reselecionarMDFe(selecao);
}

void TF_eDoc::encerrarMDFeDocumento(double id) {
    Q_EncerramentoMDFe->Close();
    Q_EncerramentoMDFe->ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id);
    Q_EncerramentoMDFe->Open();
    auto campo = [this](const char* c) { return Q_EncerramentoMDFe->FieldByName(QString::fromLatin1(c))->AsString(); };
    if (campo("SITUACAO_MDFE") != QLatin1String("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"), mtWarning, mbOKOnly);
        return;
    }
    exibirLog(QStringLiteral("Configurando Encerramento..."), clBlack);
    Inicia();
    try {
        const QString chave = campo("CHAVE_ACESSO");
        const QString corpo = QStringLiteral("ChaveNota=") + chave + QStringLiteral("&DHEvento=") + campo("DATA_HORA_EVENTO") +
                              QStringLiteral("&NumProtocolo=") + campo("NUMERO_PROTOCOLO") + QStringLiteral("&SequenciaEvento=1") +
                              QStringLiteral("&DataEncerramento=") + campo("DATA_ENCERRAMENTO_MDFE") +
                              QStringLiteral("&CodUfEncerramento=") + campo("EMITENTE_UF_CODIGO_IBGE") +
                              QStringLiteral("&CodMunicipioEncerramento=") + campo("EMITENTE_MUNICIPIO_CODIGO");
        exibirLog(QStringLiteral("Carregando dados Encerramento..."), clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
        const QString resposta = requisitarPostTexto(QStringLiteral("/DorivezOZUZud/mdfe/encerra"), corpo);
        validaException(resposta);
        exibirLog(resposta, clRed);
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        Confirma();
        TRetornoManager retorno;
        consultarMDFe(chave, retorno, id);
        setarSituacaoMDFeEncerrado(retorno);
        exibirRetornoMDFe(retorno);
    } catch (const EAbort&) {
        Desfaz();
        throw;
    } catch (const Exception& e) {
        MessageDlg(QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !"),
                   mtError, mbOKOnly);
        Desfaz();
        throw Exception(e.Message());
    }
}

// ---------------------------------------------------------------- driver
void TF_eDoc::btnInserirCondutorClick(TObject*) {
    selecionarMDFe();
    incluirCondutorMDFe();
}

void TF_eDoc::pesquisarCondutor(Variant& codigo) {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    const QString sql = QStringLiteral(
        "SELECT F.CODIGO_FUNCIONARIO \"Código\", E.CPF_CNPJ \"CPF\", E.RAZAO_SOCIAL \"Nome\""
        "  FROM KALDO_RH.FUNCIONARIO F JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
        " WHERE F.CODIGO_FUNCAO = (SELECT C.CODIGO_FUNCAO_MOTORISTA FROM KALDO.CONFIG_KALDO C LIMIT 1)");
    codigo = F_PesquisaGlobal5->Open(sql, 1, 3, 2, pgWordSearch, QStringLiteral("Código"));
}

void TF_eDoc::incluirCondutorMDFe() {
    Variant codigo;
    pesquisarCondutor(codigo);
    if (VarIsNull(codigo) || VarToStr(codigo).isEmpty()) return;
    Q_DadosCondutorMDFe->Close();
    Q_DadosCondutorMDFe->ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
    Q_DadosCondutorMDFe->Open();
    exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), clBlack);
    if (Q_DadosCondutorMDFe->IsEmpty()) {
        exibirLog(QStringLiteral("Condutor ") + VarToStr(codigo) + QStringLiteral("não localizado..."), clRed);
        return;
    }
    Q_MDFeSelecionado->Close();
    Q_MDFeSelecionado->Open();
    for (Q_MDFeSelecionado->First(); !Q_MDFeSelecionado->Eof(); Q_MDFeSelecionado->Next()) {
        if (Q_MDFeSelecionado->FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString() != QLatin1String("A")) {
            MessageDlg(QStringLiteral("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!"),
                       mtWarning, mbOKOnly);
            RichProgresso->Lines()->Clear();
            break;
        }
        exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), clBlack);
        Inicia();
        try {
            const double id = Q_MDFeSelecionado->FieldByName(QStringLiteral("ID_MDFE"))->AsFloat();
            Q_EncerramentoMDFe->Close();
            Q_EncerramentoMDFe->ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id);
            Q_EncerramentoMDFe->Open();
            const QString corpo =
                QStringLiteral("ChaveNota=") + Q_MDFeSelecionado->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString() +
                QStringLiteral("&DHEvento=") + Q_EncerramentoMDFe->FieldByName(QStringLiteral("DATA_HORA_EVENTO"))->AsString() +
                QStringLiteral("&NumProtocolo=") + Q_EncerramentoMDFe->FieldByName(QStringLiteral("NUMERO_PROTOCOLO"))->AsString() +
                QStringLiteral("&SequenciaEvento=1") + QStringLiteral("&Documento=ICO") + QStringLiteral("&NomeCondutor=") +
                Q_DadosCondutorMDFe->FieldByName(QStringLiteral("NOME"))->AsString() + QStringLiteral("&CPFCondutor=") +
                Q_DadosCondutorMDFe->FieldByName(QStringLiteral("CPF_CNPJ"))->AsString();
            exibirLog(QStringLiteral("Carregando dados Condutor..."), clBlack);
            exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
            const QString resposta = requisitarPostTexto(QStringLiteral("/DorivezOZUZud/mdfe/inccond"), corpo);
            validaException(resposta);
            gravarCondutorMDFe(Q_DadosCondutorMDFe, id);
            Confirma();
        } catch (const EAbort&) {
            Desfaz();
            throw;
        } catch (const Exception& e) {
            Desfaz();
            throw Exception(e.Message());
        }
    }
}

void TF_eDoc::gravarCondutorMDFe(TQuery* condutor, double id) {
    if (condutor->IsEmpty()) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetLines({QStringLiteral("INSERT INTO KALDO_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, NOME, CPF)"),
                      QStringLiteral("VALUES (nextval('KALDO_FIS.SQ_MDFE_MOTORISTA'), :ID_MDFE, :ID_ENTIDADE, :NOME, :CPF)")});
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id);
    q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(condutor->FieldByName(QStringLiteral("ID_ENTIDADE"))->Value());
    q.ParamByName(QStringLiteral("NOME")).SetAsString(condutor->FieldByName(QStringLiteral("NOME"))->AsString());
    q.ParamByName(QStringLiteral("CPF")).SetAsString(condutor->FieldByName(QStringLiteral("CPF_CNPJ"))->AsString());
    q.ExecSQL();
}

// ---------------------------------------------------------------- e-mail
void TF_eDoc::verificaSelecaoReenviarEmailMDFe(TQuery* selecao) {
    int linhas = 0;
    const QString lista = NumerosFora(selecao, {QStringLiteral("A"), QStringLiteral("C")}, linhas);
    if (!lista.isEmpty())
        Recusa(QStringLiteral("Para a(s) mdfe(s) ") + lista +
               QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas ou Canceladas! "));
    if (linhas == 0) Recusa(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
}

void TF_eDoc::gerenciaReenvioEmailsMDFe(TQuery* selecao) {
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        enviarEmailMDFe(selecao->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString(),
                        static_cast<int>(selecao->FieldByName(QStringLiteral("ID_MDFE"))->AsInteger()),
                        selecao->FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString());
}

void TF_eDoc::enviarEmailMDFe(const QString& chave, int id, const QString& numero) {
    try {
        exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
        exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        Q_MDFeEmail->Close();
        Q_MDFeEmail->ParamByName(QStringLiteral("ID_MDFE")).SetAsInteger(id);
        Q_MDFeEmail->Open();
        for (Q_MDFeEmail->First(); !Q_MDFeEmail->Eof(); Q_MDFeEmail->Next()) {
            const QString email = Q_MDFeEmail->FieldByName(QStringLiteral("EMAIL"))->AsString();
            const QStringList linhas{QStringLiteral("EmailDestinatario=") + email, QStringLiteral("ChaveNota=") + chave,
                                     QStringLiteral("EmailCCo="), QStringLiteral("EmailCC="),
                                     QStringLiteral("Assunto=Envio de Manifesto Eletrônico de Documentos Fiscais"),
                                     QStringLiteral("Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"),
                                     QStringLiteral("AnexaPDF=1")};
            exibirLog(QStringLiteral("Enviando email..."), clBlack);
            const QString resposta = requisitarPostTexto(QStringLiteral("/DorivezOZUZud/mdfe/email"),
                                                         CodificaBase64(linhas.join(QStringLiteral("\r\n"))));
            exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            validaException(resposta);
            exibirLog(resposta + QStringLiteral("! MDFe: ") + numero + QStringLiteral(" ! Destinatário :") + email, clGreen);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        habilitarBotoes(true, false);
        exibirLog(e.Message(), clRed);
    }
}

// ---------------------------------------------------------------- XML
void TF_eDoc::verificaSelecaoExportaXMLMDFe(TQuery* selecao) {
    int linhas = 0;
    const QString lista = NumerosFora(selecao, {QStringLiteral("A"), QStringLiteral("C")}, linhas);
    if (!lista.isEmpty())
        Recusa(QStringLiteral("O(s) MDFe(s) ") + lista +
               QStringLiteral(" selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou Cancelados! "));
    if (linhas == 0) Recusa(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
}

void TF_eDoc::exportarXMLMDFe(const QString& chave, const QString& pasta) {
    try {
        exibirLog(QStringLiteral("Recuperando XML"), clBlack);
        // The key names the file: 44 digits, nothing that could leave the folder.
        static const QRegularExpression chaveValida(QStringLiteral("^[0-9]{44}$"));
        if (!chaveValida.match(chave).hasMatch()) throw Exception(QStringLiteral("Chave de acesso inválida: ") + chave);
        const QString resposta = requisitarGet(QStringLiteral("/DorivezOZUZud/mdfe/xml?ChaveNota=") + chave);
        validaException(resposta);
        QSaveFile arquivo(QDir(pasta).filePath(chave + QStringLiteral(".xml")));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(IdHTTP1->LastResponseBody()) < 0 || !arquivo.commit())
            throw Exception(QStringLiteral("Não foi possível gravar ") + arquivo.fileName() + QStringLiteral(": ") + arquivo.errorString());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + e.Message();
        MessageDlg(texto, mtError, mbOKOnly);
        habilitarBotoes(true, false);
        throw Exception(texto);
    }
}

// ---------------------------------------------------------------- remarks
void TF_eDoc::btnObservacaoMDFeClick(TObject*) {
    TQuery* selecao = selecionarMDFe();
    verificarSelecaoObservacaoMDFe(selecao);
    selecao->First();
    Q_Observacoes->Close();
    Q_Observacoes->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(0);
    Q_Observacoes->ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(0);
    Q_Observacoes->ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(selecao->FieldByName(QStringLiteral("ID_MDFE"))->AsFloat());
    Q_Observacoes->Open();
    delete F_eDocObservacao;
    F_eDocObservacao = CreateForm<TF_eDocObservacao>(this);
    struct Libera {
        ~Libera() {
            delete F_eDocObservacao;
            F_eDocObservacao = nullptr;
        }
    } libera;
    F_eDocObservacao->ShowModal();
}

void TF_eDoc::verificarSelecaoObservacaoMDFe(TQuery* selecao) {
    if (selecao->IsEmpty()) Recusa(QStringLiteral("Selecione um mdfe para prosseguir!"));
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        if (selecao->FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString() != QLatin1String("D"))
            Recusa(QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!"));
}

// ---------------------------------------------------------------- the buttons' MDF-e branches
void TF_eDoc::cancelarFacadeMDFe() {
    struct Religa {
        TF_eDoc* f;
        ~Religa() { f->habilitarBotoes(true, true); }
    } religa{this};
    TQuery* selecao = selecionarMDFe();
    verificarSelecaoCancelamentoMDFe(selecao);
    if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    try {
        abrirParametrosVendas(empresaAbaAtiva());
        delete F_eDocCancelamento;
        F_eDocCancelamento = CreateForm<TF_eDocCancelamento>(this);
        struct Libera {
            ~Libera() {
                delete F_eDocCancelamento;
                F_eDocCancelamento = nullptr;
            }
        } libera;
        RichProgresso->Lines()->Clear();
        vJustificativa.clear();
        vConfirmaCancelamento = false;
        vCancelouDocumento = false;
        habilitarBotoes(false, false);
        cancelarMDFe(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        reselecionarMDFe(selecao);
        exibirLog(QString(), clRed);
        exibirLog(e.Message(), clRed);
    }
}

void TF_eDoc::reenviarEmailFacadeMDFe() {
    struct Religa {
        TF_eDoc* f;
        ~Religa() { f->habilitarBotoes(true, true); }
    } religa{this};
    TQuery* selecao = selecionarMDFe();
    verificaSelecaoReenviarEmailMDFe(selecao);
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da MDFe?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    RichProgresso->Lines()->Clear();
    habilitarBotoes(false, false);
    gerenciaReenvioEmailsMDFe(selecao);
}

void TF_eDoc::exportarXmlFacadeMDFe() {
    struct Religa {
        TF_eDoc* f;
        ~Religa() { f->habilitarBotoes(true, true); }
    } religa{this};
    TQuery* selecao = selecionarMDFe();
    verificaSelecaoExportaXMLMDFe(selecao);
    if (MessageDlg(QStringLiteral("Deseja realmente Exportar o XML?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    try {
        habilitarBotoes(false, false);
        QString caminho;
        if (!SelectDirectory(QString(), QString(), caminho) || caminho.isEmpty()) return;
        RichProgresso->Lines()->Clear();
        for (selecao->First(); !selecao->Eof(); selecao->Next())
            exportarXMLMDFe(selecao->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString(), caminho);
        exibirLog(QString(), clGreen);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + caminho, clGreen);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        exibirLog(QString(), clRed);
        exibirLog(e.Message(), clRed);
    }
}

// ---------------------------------------------------------------- the cancelled write-back

void TF_eDoc::montarEventosMDFe() {
    Q_EncerramentoMDFe = Consulta1(this, {
        QStringLiteral("SELECT M.ID_MDFE, M.DATA_ENCERRAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO, M.EMITENTE_CNPJ CNPJ,"),
        QStringLiteral("       concat(replace(to_char(LOCALTIMESTAMP(0), 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T'),"),
        QStringLiteral("              to_char(CURRENT_TIMESTAMP, 'TZH:TZM')) DATA_HORA_EVENTO,"),
        QStringLiteral("       to_char(COALESCE(M.DATA_ENCERRAMENTO, LOCALTIMESTAMP(0)), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE,"),
        QStringLiteral("       M.NUMERO_PROTOCOLO, M.EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO"),
        QStringLiteral("  FROM KALDO_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE")});
    Q_EncerramentoMDFe->SetName(QStringLiteral("Q_EncerramentoMDFe"));
    Q_DadosCondutorMDFe = Consulta1(this, {
        QStringLiteral("SELECT E.ID_ENTIDADE, KALDO.SO_NUMERO(E.CPF_CNPJ) CPF_CNPJ, E.RAZAO_SOCIAL NOME"),
        QStringLiteral("  FROM KALDO_RH.FUNCIONARIO F"),
        QStringLiteral("  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"),
        QStringLiteral(" WHERE F.CODIGO_FUNCIONARIO = :CODIGO")});
    Q_DadosCondutorMDFe->SetName(QStringLiteral("Q_DadosCondutorMDFe"));
    // The parties of the manifest: recipients of its CT-e, of its NF-e, of its
    // other documents, and its emitter.
    Q_MDFeEmail = Consulta1(this, {
        QStringLiteral("SELECT DISTINCT EM.EMAIL, EM.ID_ENTIDADE"),
        QStringLiteral("  FROM KALDO_VEN.ENTIDADE_EMAIL EM"),
        QStringLiteral(" WHERE EM.TIPO_MAIL = 'FA'"),
        QStringLiteral("   AND EM.ID_ENTIDADE IN ("),
        QStringLiteral("       SELECT C.DESTINATARIO_ID_ENTIDADE FROM KALDO_FIS.MDFE_DOCUMENTO D JOIN KALDO_FIS.CTE C ON C.ID_CTE = D.ID_CTE"),
        QStringLiteral("        WHERE D.ID_MDFE = :ID_MDFE"),
        QStringLiteral("       UNION SELECT N.ID_ENTIDADE_DEST FROM KALDO_FIS.MDFE_DOCUMENTO D"),
        QStringLiteral("         JOIN KALDO_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL WHERE D.ID_MDFE = :ID_MDFE"),
        QStringLiteral("       UNION SELECT D.ID_ENTIDADE FROM KALDO_FIS.MDFE_DOCUMENTO D"),
        QStringLiteral("        WHERE D.ID_MDFE = :ID_MDFE AND D.ID_CTE IS NULL AND D.ID_NOTA_FISCAL IS NULL"),
        QStringLiteral("       UNION SELECT M.EMITENTE_ID_ENTIDADE FROM KALDO_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)"),
        QStringLiteral(" ORDER BY EM.ID_ENTIDADE, EM.EMAIL")});
    Q_MDFeEmail->SetName(QStringLiteral("Q_MDFeEmail"));
}

void TF_eDoc::buscarXMLCancelamentoMDFe(const QString& chave, QString& xml) {
    static const QString fim = QStringLiteral("</procCancMDFe>");
    xml.clear();
    try {
        const QString r = requisitarGet(
            QStringLiteral("/DorivezOZUZud/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=") + chave);
        validaException(r);
        const QString resto = r.mid(9);
        const qsizetype p = resto.indexOf(fim);
        xml = p < 0 ? resto : resto.left(p + fim.size());
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        xml.clear();
    }
}

void TF_eDoc::setarSituacaoMDFeCancelado(const QString& chave, double id) {
    try {
        TRetornoManager retorno;
        consultarMDFe(chave, retorno, id);
        QString xml;
        buscarXMLCancelamentoMDFe(chave, xml);
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        auto exec = [&q](const QString& sql) {
            q.SQL().SetText(sql);
            q.ExecSQL();
        };
        exec(QStringLiteral("SELECT KALDO_PKG_RPL.ENABLE_REPLICATION_MODE()"));
        try {
            q.SQL().SetLines({QStringLiteral("UPDATE KALDO_FIS.MDFE SET SITUACAO_MDFE = 'C', USUARIO_CANCELAMENTO = upper(session_user),"),
                              QStringLiteral("       XML_CANCELAMENTO = :XML_CANCELAMENTO,"),
                              QStringLiteral("       DATA_CANCELAMENTO = to_timestamp(:DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"),
                              QStringLiteral(" WHERE ID_MDFE = :ID_MDFE")});
            q.ParamByName(QStringLiteral("XML_CANCELAMENTO")).SetAsString(xml);
            q.ParamByName(QStringLiteral("DATA_CANCELAMENTO")).SetAsString(retorno.dataCancelamento);
            q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id);
            q.ExecSQL();
            DatabaseByName(QStringLiteral("Data_Base"))->CommitPoint();
        } catch (...) {
            try {
                exec(QStringLiteral("SELECT KALDO_PKG_RPL.DISABLE_REPLICATION_MODE()"));
            } catch (...) {
            }
            throw;
        }
        exec(QStringLiteral("SELECT KALDO_PKG_RPL.DISABLE_REPLICATION_MODE()"));
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar a MDFe Cancelado\r") + e.Message());
    }
}

} // namespace kaldo
