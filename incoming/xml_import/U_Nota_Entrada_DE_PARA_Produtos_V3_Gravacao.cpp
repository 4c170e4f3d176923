// The imported note's header with its companion rows (cattle orders and
// return bulletins), written inside the save's transaction.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <QDomElement>

namespace kaldo {

using namespace vcl;

namespace {

const char* const kSqlInsereNotaEntrada = R"(INSERT INTO KALDO_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO,
   DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, SENHA, CONFERIDA, BASE_ICMS,
   ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, ISENTOS_IPI, OUTRAS_IPI,
   FRETE, SITUACAO, VALOR_TRANSFERIDO, SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO,
   ESPECIE_VOLUMES, DATA_LIVRO, SUBSTITUICAO_ICMS, ORIGEM, UF, COMPLEMENTO, VALOR_SERVICO, IMPRESSAO_BASE_ICMS,
   PLACA_VEICULO, CODIGO_INDICE, NECESSITA_AJUSTE_MANUAL, CHAVE_ACESSO_NFE, UF_PLACA, ACERTO_PESSOA_JURIDICA,
   VALOR_IMPOSTO_IMPORTACAO, ID_MODELO_DOCUMENTO_EFD, SEQUENCIAL_CONDICAO_PAGAMENTO, IMPORTADA, CODIGO_TIPO_LIGACAO,
   CODIGO_GRUPO_TENSAO, ORIGEM_FRETE, DESTINO_FRETE, ID_MODALIDADE_TRANSPORTE, ID_CONTRATO, VENCIMENTO_PARCELA)
VALUES
  (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE, :ESPECIE,
   :DATA_EMISSAO, :DATA_ENTRADA, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS, :TOTAL_PRODUTOS,
   nextval('KALDO_MAT.SQ_SENHA_NOTA'), 'N', 0, 0, 0, 0, 0, 0, 0, :VALOR_IPI, 0, 0, :FRETE, 'A', 0,
   :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO, :ESPECIE_VOLUMES, :DATA_LIVRO,
   :SUBSTITUICAO_ICMS, 'M', :UF, 0, :VALOR_SERVICO, 0, :PLACA_VEICULO, 1, 0, :CHAVE_ACESSO_NFE, :UF_PLACA, 0, 0,
   :ID_MODELO_DOCUMENTO_EFD, NULL, 1, :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO,
   (SELECT MIN(C.ID_CIDADE) FROM KALDO_FIN.CIDADE C WHERE C.CODIGO_MUNICIPIO_IBGE ~ '^[0-9]+$'
      AND CAST(C.CODIGO_MUNICIPIO_IBGE AS numeric) = CAST(:MUNICIPIO_ORIGEM AS numeric)),
   (SELECT MIN(C.ID_CIDADE) FROM KALDO_FIN.CIDADE C WHERE C.CODIGO_MUNICIPIO_IBGE ~ '^[0-9]+$'
      AND CAST(C.CODIGO_MUNICIPIO_IBGE AS numeric) = CAST(:MUNICIPIO_DESTINO AS numeric)),
   :ID_MODALIDADE_TRANSPORTE, :ID_CONTRATO, :VENCIMENTO_PARCELA))";

// An XML amount: empty is 0, else read with its point as the decimal comma.
double Montante(const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0;
    QString t = texto.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return StrToFloat(t);
}

} // namespace

double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaCabecalhoNotaImportada() {
    const double nota = ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_NOTA_ENTRADA"));
    SequencialNotaEntrada = nota;
    const bool devolucao = vDevolucao != 0;
    TQuery modelo;
    modelo.SetDatabaseName(QStringLiteral("Data_Base"));
    modelo.SQL().SetText(QStringLiteral("SELECT M.* FROM KALDO_FIS.MODELO_DOCUMENTO_EFD M WHERE M.CODIGO = :codigo"));
    modelo.ParamByName(QStringLiteral("codigo")).SetAsString(Especie);
    modelo.Open();
    const double idModelo = modelo.IsEmpty() ? 0 : modelo.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO"))->AsFloat();
    const QString codigoModelo = modelo.IsEmpty() ? QString() : modelo.FieldByName(QStringLiteral("CODIGO"))->AsString();

    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kSqlInsereNotaEntrada));
    auto p = [&](const char* nome) -> TParam& { return q.ParamByName(QString::fromLatin1(nome)); };
    p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    if (!devolucao) {
        p("CODIGO_FORNECEDOR").SetAsFloat(codFornec);
        p("CODIGO_CLIENTE").Clear();
    } else {
        p("CODIGO_FORNECEDOR").Clear();
        p("CODIGO_CLIENTE").SetAsFloat(CodigoClienteDevolucao);
    }
    p("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
    p("NOTA_ENTRADA").SetAsString(NumeroNota);
    p("SERIE").SetAsString(Serie);
    p("ESPECIE").SetAsString(Especie == QLatin1String("55") || Especie == QLatin1String("NFe")   ? QStringLiteral("NFe")
                             : Especie == QLatin1String("57") || Especie == QLatin1String("CTe") ? QStringLiteral("CTe")
                                                                                                  : QStringLiteral("NF"));
    p("DATA_EMISSAO").SetAsDate(DateOf(edt_DataEmi->Date()));
    p("DATA_ENTRADA").SetAsDateTime(edt_Data->Date());
    p("DESPESAS_ACESSORIAS").SetAsFloat(Montante(DespesasAcessorias));
    p("VALOR_TOTAL").SetAsFloat(Montante(ValorTotal));
    p("DESCONTOS").SetAsFloat(Montante(Descontos));
    p("TOTAL_PRODUTOS").SetAsFloat(vCategoriaServico != 0 ? 0 : Montante(TotalProdutos));
    p("VALOR_IPI").SetAsFloat(Montante(ValorIPINota));
    p("FRETE").SetAsFloat(Montante(ValorFrete));
    p("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(SeqCategoriaEntrada().toDouble());
    p("USUARIO").SetAsString(UsuarioAtual());
    QString tipoFrete = QStringLiteral("C");
    if (TipoDocumentoXML == QLatin1String("NFe")) {
        const QString modFrete =
            InfNFeXML(XMLDocument1->DocumentElement()).firstChildElement(QStringLiteral("transp")).firstChildElement(QStringLiteral("modFrete")).text();
        tipoFrete = modFrete == QLatin1String("0") ? QStringLiteral("C") : QStringLiteral("F");
    }
    p("TIPO_FRETE").SetAsString(tipoFrete);
    p("PESO_BRUTO").SetAsFloat(Montante(PesoBruto));
    p("PESO_LIQUIDO").SetAsFloat(Montante(PesoLiquido));
    p("ESPECIE_VOLUMES").SetAsString(EspVol);
    p("DATA_LIVRO").SetAsDate(DateOf(edt_Data->Date()));
    p("SUBSTITUICAO_ICMS").SetAsFloat(Montante(SubstituicaoICMS));
    p("UF").SetAsString(UF);
    if (vCategoriaServico != 0) {
        // Without the empty-text rule: an empty service value does not convert.
        QString servico = TipoDocumentoXML == QLatin1String("CTe") ? valorServico : TotalProdutos;
        servico.replace(QLatin1Char('.'), QLatin1Char(','));
        p("VALOR_SERVICO").SetAsFloat(StrToFloat(servico.trimmed()));
    } else {
        p("VALOR_SERVICO").SetAsFloat(0);
    }
    p("PLACA_VEICULO").SetAsString(PlacaTransporte);
    p("CHAVE_ACESSO_NFE").SetAsString(QString(ChaveAcessoNFe).remove(QStringLiteral("NFe")));
    p("UF_PLACA").SetAsString(UFTransportadora);
    p("ID_MODELO_DOCUMENTO_EFD").SetAsFloat(idModelo);
    const bool energia = codigoModelo == QLatin1String("06") || codigoModelo == QLatin1String("28") ||
                         codigoModelo == QLatin1String("29");
    if (energia && Q_ParametrosMateriais->Active() && !Q_ParametrosMateriais->IsEmpty()) {
        p("CODIGO_TIPO_LIGACAO").SetValue(Q_ParametrosMateriais->FieldByName(QStringLiteral("CODIGO_TIPO_LIGACAO"))->Value());
        p("CODIGO_GRUPO_TENSAO").SetValue(Q_ParametrosMateriais->FieldByName(QStringLiteral("CODIGO_GRUPO_TENSAO"))->Value());
    } else {
        p("CODIGO_TIPO_LIGACAO").Clear();
        p("CODIGO_GRUPO_TENSAO").Clear();
    }
    // A code that is no number finds no city.
    auto municipio = [](const QString& t) {
        bool ok = false;
        t.trimmed().toLongLong(&ok);
        return ok ? t.trimmed() : QString();
    };
    p("MUNICIPIO_ORIGEM").SetAsString(municipio(cMunicipioOrigem));
    p("MUNICIPIO_DESTINO").SetAsString(municipio(cMunicipioDestino));
    if (vIdModalidadeTransporte >= 1)
        p("ID_MODALIDADE_TRANSPORTE").SetAsFloat(vIdModalidadeTransporte);
    else
        p("ID_MODALIDADE_TRANSPORTE").Clear();
    if (contrato_despesa == 1) {
        p("ID_CONTRATO").SetAsFloat(edtContrato->Text().trimmed().toLongLong());
        if (edtDataVencimento->IsEmpty())
            p("VENCIMENTO_PARCELA").Clear();
        else
            p("VENCIMENTO_PARCELA").SetAsDate(DateOf(edtDataVencimento->Date()));
    } else {
        p("ID_CONTRATO").Clear();
        p("VENCIMENTO_PARCELA").Clear();
    }
    q.ExecSQL();

    verificaOrdemCompraDireta();
    if (ordem_compra_animais == 1 && !RxMemoryOcAnimais->IsEmpty()) gravaOrdensCompraAnimais(nota);
    if (solicita_boletim_ocorrencia == 1 && !RxMemoryBO->IsEmpty()) gravaBoletinsOcorrencia(nota);
    return nota;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaOrdensCompraAnimais(double nota) {
    try {
        TRxMemoryData* m = RxMemoryOcAnimais;
        for (m->First(); !m->Eof(); m->Next()) {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QStringLiteral(
                " insert into KALDO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO        \n"
                "   (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO) \n"
                " values                                                      \n"
                "   (nextval('KALDO_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO'), :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO) "));
            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(m->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->AsFloat());
            q.ExecSQL();
        }
    } catch (const Exception& e) {
        throw Exception(QStringLiteral(" - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!") +
                        e.Message());
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaBoletinsOcorrencia(double nota) {
    const bool marcaNota = q_CategoriaEntrada->FieldByName(QStringLiteral("IMPRIME_NOTA_DEVOLUCAO"))->AsInteger() == 0;
    TRxMemoryData* m = RxMemoryBO;
    auto liga = [&](bool ligar) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("UPDATE KALDO_VEN.BOLETIM_OCORRENCIA_DEV\n") +
                        (ligar ? QStringLiteral("SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n")
                               : QStringLiteral("SET SEQUENCIAL_NOTA_ENTRADA = NULL\n")) +
                        (marcaNota ? (ligar ? QStringLiteral(",NOTA_ENTRADA = 1\n") : QStringLiteral(",NOTA_ENTRADA = 0\n"))
                                   : QString()) +
                        QStringLiteral("WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV\n"
                                       "  AND BOLETIM_OCORRENCIA_DEV.OPERACAO  <> 'R' "));
        if (ligar) q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        q.ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))
            .SetAsFloat(m->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->AsFloat());
        q.ExecSQL();
    };
    m->First();
    try {
        for (; !m->Eof(); m->Next()) liga(true);
    } catch (const Exception& e) {
        // The bulletin being linked is let go before the refusal; the rollback undoes the rest.
        try {
            liga(false);
        } catch (const Exception&) {
        }
        throw Exception(QStringLiteral(" - Operação não realizada! Problemas ao adicionar o B.O.!") + e.Message());
    }
}

} // namespace kaldo
