// The reads of an NF-e send batch done once for all its notes: every tag
// query keyed by note, the per-item queries of all the items, the notes' own
// columns, the e-mail addresses and the user's printer preference. None of
// them reads what the batch writes between notes (emission form, situation),
// so each note's text is the one it would have alone.
#include "edoc/U_eDoc.h"
#include "edoc/nfe/U_eDoc_NFeComum.h"

#include "platform/db/db.h"

namespace kaldo {

using namespace vcl;

namespace {

// The note's columns of the text and of its payment parts, on :id_nota; the
// payment columns as their one-note reads give them.
QStringList SqlDadosLote() {
    QStringList sql = nfe::SqlNotaTx2();
    const qsizetype de = sql.indexOf(QStringLiteral("  FROM KALDO_NFE.NOTA_FISCAL nf"));
    sql[de - 1] += QLatin1Char(',');
    sql.insert(de, QStringLiteral("       nf.numero_documento, nf.tipo_documento, cp.cnpj_intermediador, cp.identificacao_perfil"));
    sql.insert(de + 2, QStringLiteral("  LEFT JOIN KALDO_VEN.CATEGORIA_PEDIDO cp ON cp.sequencial_categoria_pedido = nf.categoria"));
    return sql;
}

} // namespace

const nfe::LoteNFe* TF_eDoc::loteDaNota(double id_nota) const {
    return loteNFe_ && loteNFe_->contem(id_nota) ? loteNFe_.get() : nullptr;
}

void TF_eDoc::lerLoteNFe(const QList<double>& notas) {
    auto lote = std::make_shared<nfe::LoteNFe>();
    lote->notas = notas;
    for (TQuery* q : {Q_TagsNFeRefComplementoEntrada, Q_nfRef_Exportacao_indireta, Q_TagsNFeRefDevolucao,
                      Q_TagsNFeRefEntradaDocumentos, Q_TagsNFeRefSaidaDocumentos, Q_TagsNFeRefECF, Q_TagsNFeRefCupom,
                      Q_TagsNFeRefNotasProdutor, Q_TagsNFeRefDevolucaoExportIndireta, Q_TagsNFeFatura, Q_TagsNFeDuplicatas,
                      Q_TagsNFeExportacao, Q_ObsCont, Q_TagsNFeAutorizaXML})
        lote->porNota[q].LerNotas(q->SQL().Text(), QStringLiteral("id_nota"), notas);
    // The items' own rows: the environment is always production for them.
    lote->itensDaNota.LerNotasDaEmpresa(Q_TagsNFeItem->SQL().Text(), QStringLiteral("id_nota_fiscal"), notas, QStringLiteral("P"));
    lote->itens.di.LerItensDasNotas(Q_TagsNFeItemDI, notas);
    if (!lote->itens.di.Vazio()) lote->itens.adicoes.LerItensDasNotas(Q_TagsNFeItemDIAdicoes, notas);
    lote->itens.exportacao.LerItensDasNotas(Q_TagsNFeItemExportacao, notas);
    lote->itens.exportacaoIndireta.LerItensDasNotas(Q_DetExportIndireta, notas);
    lote->itens.drawback.LerItensDasNotas(Q_buscaDrawBack, notas);
    lote->itens.combustivel.LerItensDasNotas(Q_TagsNFeItemIndicadorOrigemCombustivel, notas);
    lote->dados.LerNotas(SqlDadosLote().join(QLatin1Char('\n')), QStringLiteral("id_nota"), notas);
    lote->emailsDestinatario.LerNotas(nfe::SqlEmailsDestinatario(), QStringLiteral("id_nota"), notas);
    lote->emailsTransportadora.LerNotas(nfe::SqlEmailsTransportadora(), QStringLiteral("id_nota"), notas);
    // The user's preference (its first row, as the note alone reads it) and
    // the server's clock, which the payment parts compare with a technical
    // note's date.
    TQuery pref;
    pref.SetDatabaseName(QStringLiteral("Data_Base"));
    pref.SQL().SetLines({QStringLiteral("SELECT t.agora, p.* FROM (SELECT LOCALTIMESTAMP(0) agora) t LEFT JOIN ("),
                         QStringLiteral("SELECT 1 AS tem, x.* FROM ("), nfe::SqlPreferenciaImpressao().join(QLatin1Char('\n')),
                         QStringLiteral(") x LIMIT 1) p ON true")});
    pref.Open();
    lote->agora = pref.FieldByName(QStringLiteral("agora"))->AsDateTime();
    lote->temPreferencia = !pref.FieldByName(QStringLiteral("tem"))->IsNull();
    lote->usaImpressaoEdoc = pref.FieldByName(QStringLiteral("utiliza_impressao_edoc"))->AsInteger();
    lote->impressora = pref.FieldByName(QStringLiteral("impressora"))->AsString();
    loteNFe_ = std::move(lote);
}

QList<QStringList> TF_eDoc::registrosTagsNFe(TQuery* q, const QString& param, double id_nota) {
    QList<QStringList> out;
    if (const nfe::LoteNFe* lote = loteDaNota(id_nota)) {
        const auto it = lote->porNota.find(q);
        if (it != lote->porNota.end()) {
            for (const auto& linha : it->second.Do(id_nota)) {
                QStringList tags;
                it->second.Tags(tags, linha);
                out << tags;
            }
            return out;
        }
    }
    nfe::Fecha f(q);
    q->Close();
    q->ParamByName(param).SetAsFloat(id_nota);
    q->Open();
    for (; !q->Eof(); q->Next()) {
        QStringList tags;
        gerarTagsRegistro(tags, q);
        out << tags;
    }
    return out;
}

} // namespace kaldo
