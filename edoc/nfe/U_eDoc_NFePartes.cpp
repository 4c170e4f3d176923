// The NF-e text's further parts (payments and the intermediary, export and
// draw-back, fuel origins, download authorisations), the series check of a
// natural-person issuer, the technical-note dates, and the checks and
// refreshes the send runs around the text.
#include "edoc/U_eDoc.h"
#include "edoc/mdfe/U_eDoc_MDFeEmpresa.h"
#include "edoc/nfe/U_eDoc_NFeComum.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

using nfe::Fecha;

// A TDateTime counts days from 30/12/1899, so the whole number 44197 is midnight of that day. It
// serves as a floor: dataVigenciaNotaTecnica falls back to it, and gerarPartesPagamentoNFe takes a
// date that is not later than it as not in force.
TDateTime Data2021() { return 44197; }   // 01/01/2021

// The database's clock, rounded to whole seconds by LOCALTIMESTAMP(0). Only a note outside a batch
// asks for it here; a batch carries the same reading in lote->agora, taken once by lerLoteNFe. A
// SELECT without FROM gives one row, so there is no empty case to handle.
TDateTime AgoraServidor() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT LOCALTIMESTAMP(0) agora"));
    q.Open();
    return q.FieldByName(QStringLiteral("agora"))->AsDateTime();
}

} // namespace

// ---------------------------------------------------------------- technical notes
TDateTime TF_eDoc::consultarVigenciaNotaTecnica(const QString& notaTecnica, const QString& modelo, double empresa,
                                                double versao, const QString& ambiente) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The tag queries call this same database function inside their own SQL, with the arguments in
    // this order: note code, company, model, version, environment. Both sides therefore judge a
    // technical note by one source, and a change to the function's signature has to reach both.
    q.SQL().Add(QStringLiteral("SELECT kaldo_pdv.datavigencianotatecnica(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, :VERSAO, :AMBIENTE) AS DATA_VIGENCIA"));
    q.ParamByName(QStringLiteral("CODTECNICO")).SetAsString(notaTecnica);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("MODELO_DOCUMENTO")).SetAsString(modelo);
    q.ParamByName(QStringLiteral("VERSAO")).SetAsFloat(versao);
    q.ParamByName(QStringLiteral("AMBIENTE")).SetAsString(ambiente);
    q.Open();
    return q.FieldByName(QStringLiteral("DATA_VIGENCIA"))->AsDateTime();
}

TDateTime TF_eDoc::dataVigenciaNotaTecnica(const QString& notaTecnica, double versao, double id_mdfe) {
    double empresa = 0;
    QString modelo;
    // When no company and model are found for the document, the floor date is returned and the
    // function is not queried, so for any later day the note counts as already in force.
    if (!buscarEmpresaModeloMDFe(id_mdfe, empresa, modelo)) return Data2021();
    return consultarVigenciaNotaTecnica(notaTecnica, modelo, empresa, versao, ambienteNFe());
}

// ---------------------------------------------------------------- intermediary
QString TF_eDoc::retornaCNPJIntermediadorNFe(double id_nota) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // The note leads to its order category and the category holds the intermediary. A note without
    // a category makes the inner SELECT null, the equality then matches no row, and the result is
    // an empty string.
    q.SQL().Add(QStringLiteral("SELECT CNPJ_INTERMEDIADOR FROM KALDO_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO ="
                               " (SELECT CATEGORIA FROM KALDO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA)"));
    q.ParamByName(QStringLiteral("ID_NOTA")).SetAsFloat(id_nota);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CNPJ_INTERMEDIADOR"))->AsString();
}

// Takes the same path from note to category as retornaCNPJIntermediadorNFe, for another column. A
// batch does not call either of them: SqlDadosLote joins the category once and brings both
// columns.
QString TF_eDoc::retornaPerfilIntermediadorNFe(double id_nota) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT IDENTIFICACAO_PERFIL FROM KALDO_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO ="
                               " (SELECT CATEGORIA FROM KALDO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA)"));
    q.ParamByName(QStringLiteral("ID_NOTA")).SetAsFloat(id_nota);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("IDENTIFICACAO_PERFIL"))->AsString();
}

// ---------------------------------------------------------------- payments
void TF_eDoc::gerarPartesPagamentoNFe(QStringList& texto, double nota) {
    // The header's tag lines must already be in texto, because the intermediary flag is read back
    // from them and not from the database. Without that line the flag stays "0" and no YB part is
    // written.
    QString flag = QStringLiteral("0");
    int linhaIndicador = -1;
    for (int i = 0; i < texto.size(); ++i) {
        const int p = static_cast<int>(texto[i].indexOf(QLatin1Char('=')));
        if (p > 0 && texto[i].left(p).compare(QLatin1String("indIntermed_B25c"), Qt::CaseInsensitive) == 0) {
            linhaIndicador = i;
            const QString valor = texto[i].mid(p + 1);
            // For "indIntermed_B25c=1" the sign is at position 16, so valor is "1" and the flag
            // becomes "1". An empty value keeps "0" and any other number gives "0"; text that is
            // no number makes StrToInt raise.
            if (!valor.isEmpty()) flag = StrToInt(valor) == 1 ? QStringLiteral("1") : QStringLiteral("0");
            break;
        }
    }
    QString ambiente = lblAmbiente->Caption();
    // The server is asked for its status only when the label shows nothing, and "P" stands in when
    // the answer is empty too. The queries take just the first letter, in upper case, while the
    // log message shows the whole text.
    if (ambiente.isEmpty()) {
        ambiente = ValidarStatusNFeParametros(requisitarGet(QStringLiteral("/DorivezOZUZud/nfce/status"))).Ambiente;
        if (ambiente.isEmpty()) ambiente = QStringLiteral("P");
    }
    const QString letra = ambiente.left(1).toUpper();
    // In a batch the note's columns come from the batch's read and each
    // technical-note date is read once.
    nfe::LoteNFe* lote = loteDaNota(nota) ? loteNFe_.get() : nullptr;
    // A batch may hold no row for the note. Then dados is null, the company stays 0, the
    // intermediary's fields stay empty and the note does not count as outgoing. campo dereferences
    // dados, so it may be called only after dados was tested.
    const nfe::LinhasPorItem::Linha* dados = lote && !lote->dados.Do(nota).empty() ? &lote->dados.Do(nota).front() : nullptr;
    auto campo = [&](const char* c) { return lote->dados.Valor(*dados, QLatin1String(c)); };
    double empresa = 0;
    QString modelo, cnpj, perfil;
    bool saida = false;
    if (lote) {
        if (dados) {
            empresa = campo("codigo_empresa").toDouble();
            modelo = campo("modelo");
            cnpj = campo("cnpj_intermediador");
            perfil = campo("identificacao_perfil");
            saida = !campo("tipo_documento").isEmpty() && campo("tipo_documento").toDouble() == 1;
        }
        if (modelo.isEmpty()) modelo = QStringLiteral("55");
    } else {
        empresa = empresaNotaFiscal(nota);
        modelo = modeloDocumentoNota(nota);
    }
    auto vigenciaNT = [&]() {
        if (!lote) return consultarVigenciaNotaTecnica(QStringLiteral("2020.006"), modelo, empresa, 1, letra);
        // The date depends on model, company and environment, so these form the key: model 55,
        // company 12 and letter P give "55|12|P". Seventeen digits keep two different company
        // codes from falling on the same key.
        const std::string chave = (modelo + QLatin1Char('|') + QString::number(empresa, 'g', 17) + QLatin1Char('|') + letra).toStdString();
        const auto it = lote->vigencias.find(chave);
        if (it != lote->vigencias.end()) return it->second;
        return lote->vigencias[chave] = consultarVigenciaNotaTecnica(QStringLiteral("2020.006"), modelo, empresa, 1, letra);
    };
    // This has to come before verificarCodigo is used. The lambda holds vigencia by reference, so
    // it also sees the value read again further down.
    TDateTime vigencia = vigenciaNT();
    if (!lote) {
        cnpj = retornaCNPJIntermediadorNFe(nota);
        perfil = retornaPerfilIntermediadorNFe(nota);
        saida = tipoDocumentoNota(nota) == 1;
    }

    // Payment codes 16 to 19 only from their date on: the note goes back to typing.
    auto verificarCodigo = [&](TQuery* q) {
        // An empty or non-numeric code becomes 0, outside the range, and passes. Only the row the
        // query stands on is examined, which right after Open is the first.
        const long long codigo = StrToIntDef(q->FieldByName(QStringLiteral("TPAG_YA02"))->AsString(), 0);
        if (codigo >= 16 && codigo <= 19 && Now() < vigencia) {
            exibirLog(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ") +
                          DateTimeToStr(vigencia) + QStringLiteral(" para o ambiente de ") + ambiente + QLatin1Char('.'),
                      clRed);
            // The situation is set back before Abort because Abort raises a silent exception:
            // nothing after it runs, and no payment part is added to the text.
            setarSituacaoNFeDigitacao(nota);
            Abort();
        }
    };
    auto abrirYB = [&]() {
        Q_Parte_YB->Close();
        // The flag is bound with the value it has at this moment, so this must run after the step
        // below that may turn it back to "0".
        Q_Parte_YB->ParamByName(QStringLiteral("ENVIOU_B25C")).SetAsString(flag);
        Q_Parte_YB->ParamByName(QStringLiteral("CNPJ_INTERMED")).SetAsString(cnpj);
        Q_Parte_YB->ParamByName(QStringLiteral("ID_PERFIL")).SetAsString(perfil);
        Q_Parte_YB->Open();
    };
    auto partes = [&](TQuery* q, const QString& nome) {
        for (q->First(); !q->Eof(); q->Next()) {
            texto << QStringLiteral("INCLUIRPARTE=") + nome;
            gerarTagsRegistro(texto, q);
            texto << QStringLiteral("SALVARPARTE=") + nome;
        }
    };
    // Both payment queries share these parameters; only the spelling of the note's parameter
    // differs, hence nomeNota. Close comes first so that the query runs again with this note's
    // values.
    auto parametros = [&](TQuery* q, const QString& nomeNota) {
        q->Close();
        q->ParamByName(nomeNota).SetAsFloat(nota);
        q->ParamByName(QStringLiteral("ENVIOU_B25C")).SetAsString(flag);
        q->ParamByName(QStringLiteral("CNPJ_INTERMED")).SetAsString(cnpj);
        q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
        q->ParamByName(QStringLiteral("MODELO_DOC")).SetAsString(modelo);
        q->ParamByName(QStringLiteral("AMBIENTE")).SetAsString(letra);
        q->Open();
    };

    Fecha f1(Q_TagsNFePagamentoCartao), f2(Q_ParteNFe), f3(Q_Parte_YB);
    parametros(Q_TagsNFePagamentoCartao, QStringLiteral("id_nota_fiscal"));
    // A card row settles the payment alone: its YA part is written and the method returns, so
    // Q_ParteNFe cannot add a second one. On this path the indicator line stays in the text, and
    // the date is tested only for the YB part.
    if (!Q_TagsNFePagamentoCartao->IsEmpty()) {
        verificarCodigo(Q_TagsNFePagamentoCartao);
        abrirYB();
        partes(Q_TagsNFePagamentoCartao, QStringLiteral("YA"));
        if (flag == QLatin1String("1") && saida && Now() >= vigencia && !Q_Parte_YB->IsEmpty()) partes(Q_Parte_YB, QStringLiteral("YB"));
        return;
    }
    vigencia = vigenciaNT();
    // The comparison with the floor is strict: a date of exactly 01/01/2021, or an earlier one, is
    // not in force even though the clock has passed it.
    const bool vigente = vigencia > Data2021() && (lote ? lote->agora : AgoraServidor()) >= vigencia;
    if (!vigente && linhaIndicador >= 0) {
        // The index is still right because nothing was added or removed since the search. The flag
        // falls with the line, before the queries below are bound, so that the payment parts do
        // not name an intermediary the header no longer mentions.
        texto.removeAt(linhaIndicador);
        flag = QStringLiteral("0");
    }
    parametros(Q_ParteNFe, QStringLiteral("ID_NOTA_FISCAL"));
    if (!Q_ParteNFe->IsEmpty()) verificarCodigo(Q_ParteNFe);
    abrirYB();
    partes(Q_ParteNFe, QStringLiteral("YA"));
    // No date test is needed here: a flag of "1" means the indicator line was found, and the step
    // above would have cleared the flag if the date were not in force.
    if (flag == QLatin1String("1") && saida && !Q_Parte_YB->IsEmpty()) partes(Q_Parte_YB, QStringLiteral("YB"));
}

// ---------------------------------------------------------------- item parts
void TF_eDoc::adicionarTagsExportacaoItem(QStringList& lista, double id_item_nota, const nfe::LinhasDosItens& itens) {
    // An item may have several rows, but only the first one gives tags; an item without rows adds
    // nothing.
    const auto& linhas = itens.exportacao.Do(id_item_nota);
    if (!linhas.empty()) itens.exportacao.Tags(lista, linhas.front());
}

void TF_eDoc::gerarParteExportacaoIndireta(QStringList& texto, double id_item_nota, const nfe::LinhasDosItens& itens) {
    // The draw-back number is read apart from the export rows, so an item that has only this
    // number still gets a detExport part of its own. With rows, the number is repeated in the
    // detExport of each row, ahead of its nested ExportInd part.
    const QString n = itens.drawback.Primeiro(id_item_nota, QStringLiteral("numero_drawnback"));
    const auto& linhas = itens.exportacaoIndireta.Do(id_item_nota);
    if (linhas.empty()) {
        if (!n.isEmpty())
            texto << QStringLiteral("INCLUIRPARTE=detExport") << LinhaTx2(QStringLiteral("nDraw_I51"), n)
                  << QStringLiteral("SALVARPARTE=detExport");
        return;
    }
    for (const auto& l : linhas) {
        texto << QStringLiteral("INCLUIRPARTE=detExport");
        if (!n.isEmpty()) texto << LinhaTx2(QStringLiteral("nDraw_I51"), n);
        texto << QStringLiteral("INCLUIRPARTE=ExportInd");
        itens.exportacaoIndireta.Tags(texto, l);
        texto << QStringLiteral("SALVARPARTE=ExportInd") << QStringLiteral("SALVARPARTE=detExport");
    }
}

void TF_eDoc::gerarParteOrigemCombustivel(QStringList& texto, double id_item_nota, const nfe::LinhasDosItens& itens) {
    for (const auto& l : itens.combustivel.Do(id_item_nota)) {
        texto << QStringLiteral("INCLUIRPARTE=LA18");
        itens.combustivel.Tags(texto, l);
        texto << QStringLiteral("SALVARPARTE=LA18");
    }
}

void TF_eDoc::adicionarPartesAutorizacaoXml(QStringList& lista, double id_nota) {
    // registrosTagsNFe hides whether the rows come from the batch or from a query of this note
    // alone, so the parts come out alike in both cases. Each row becomes one AUTXML part.
    for (const QStringList& tags : registrosTagsNFe(Q_TagsNFeAutorizaXML, QStringLiteral("id_nota"), id_nota))
        lista << QStringLiteral("INCLUIRPARTE=AUTXML") << tags << QStringLiteral("SALVARPARTE=AUTXML");
}

void TF_eDoc::validarSerieEmitentePessoaFisica(int serie, bool pessoaFisica) {
    // Both ends are accepted: 920 and 969 pass, 919 and 970 are refused. A legal-person issuer is
    // not checked at all.
    if (pessoaFisica && (serie < 920 || serie > 969))
        throw Exception(QStringLiteral("Atenção! Série ") + QString::number(serie) +
                        QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969"));
}

// ---------------------------------------------------------------- around the send
QString TF_eDoc::consultarNumeroAutomatico(const QString& tipo) {
    QString valor;
    numeracaoAutomaticaServidor(tipo, valor);
    return valor;
}

void TF_eDoc::atualizarNumeracaoNota(TDataSet* dataset) {
    const Variant id = dataset->FieldByName(QStringLiteral("id_nota_fiscal"))->Value();
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT numero_documento, serie, chave_acesso FROM KALDO_NFE.NOTA_FISCAL WHERE id_nota_fiscal = :id_nota_fiscal"));
    q.ParamByName(QStringLiteral("id_nota_fiscal")).SetValue(id);
    q.Open();
    // A note that is no longer in the table leaves the rows on screen as they were.
    if (q.IsEmpty()) return;
    auto copiar = [&](TDataSet* d) {
        d->Edit();
        for (const char* c : {"numero_documento", "serie", "chave_acesso"})
            d->FieldByName(QLatin1String(c))->SetValue(q.FieldByName(QLatin1String(c))->Value());
        d->Post();
    };
    // The grids hold cached updates: nothing of this goes to the database.
    TQuery* grade = queryAbaAtiva();
    // The cached-updates test matters: without the cache, the Post in copiar would send the change
    // to the database. The grid is skipped when it is the dataset itself, which is copied below,
    // and its position is restored after the search.
    if (grade && grade != dataset && grade->Active() && grade->CachedUpdates()) {
        const int volta = grade->RecNo();
        if (grade->Locate(QStringLiteral("id_nota_fiscal"), id)) copiar(grade);
        if (volta > 0) grade->SetRecNo(volta);
    }
    // There is no such test for the dataset passed in, so the caller must hand over one with
    // cached updates, as montarQueriesNFe sets up for Q_NFeSelecionada.
    copiar(dataset);
    Application->ProcessMessages();
}

void TF_eDoc::validarDataFaturamento(const QString& data_faturamento, const QString& data_saida, double codigo_empresa) {
    // Both texts are converted before the query runs, so an invalid date raises here and not as a
    // refusal message.
    const TDateTime faturamento = StrToDate(data_faturamento);
    const TDateTime saida = StrToDate(data_saida);
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT SITUACAO FROM KALDO_FIS.CONTROLE_DATA_FATURAMENTO"
                               " WHERE DATA_FATURAMENTO = :DATA_FATURAMENTO AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("DATA_FATURAMENTO")).SetAsDate(faturamento);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigo_empresa);
    q.Open();
    // A billing date with no control row counts the same as one in situation P: not opened. recusa
    // ends in Abort, so each later check runs only when the earlier ones passed.
    const QString situacao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("SITUACAO"))->AsString();
    auto recusa = [](const QString& m) {
        MessageDlg(m, mtError, mbOKOnly);
        Abort();
    };
    if (situacao.isEmpty() || situacao == QLatin1String("P"))
        recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! "));
    if (situacao == QLatin1String("F"))
        recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    if (saida < faturamento)
        recusa(QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
                              "principal! (Data Saída Nota: ") +
               data_saida + QStringLiteral(" Data de Faturamento: ") + data_faturamento + QLatin1Char(')'));
    // Together with the check above, only equal days pass: with billing on the 11th, a note of the
    // 10th is refused above and one of the 12th here.
    if (saida > faturamento)
        recusa(QStringLiteral("A Data Movimento ") + data_saida + QStringLiteral(" maior que a Data do Faturamento ") + data_faturamento);
}

void TF_eDoc::validarDataFaturamentoRomaneio() {
    if (vParametroDataFaturamento != 1 || !Q_Romaneio->Active()) return;
    const int volta = Q_Romaneio->RecNo();
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
        // Rows with another emission form are left out of the check, whatever their date.
        if (Q_Romaneio->FieldByName(QStringLiteral("forma_emissao"))->AsInteger() != 1) continue;
        // DateToStr drops the time of day; the comparison is between whole days, so a note leaving
        // at 15:00 still matches its billing date.
        validarDataFaturamento(vDataFaturamento, DateToStr(Q_Romaneio->FieldByName(QStringLiteral("DATA_SAIDA_ENTRADA"))->AsDateTime()),
                               vCodigoEmpresa);
    }
    // Reached only when all rows passed. A refusal aborts inside the loop and leaves the cursor on
    // the refused row.
    if (volta > 0) Q_Romaneio->SetRecNo(volta);
}

} // namespace kaldo
