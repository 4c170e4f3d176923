// The statements of a payable title's cancellation histories.
#pragma once

namespace kaldo::sql_cancelamentos {

// Q_HistoricoCancelamentoPagFor: the title's cancelled electronic payments, newest first.
inline constexpr const char* kHistoricoCancelamentoPagFor = R"(SELECT /*PRG #6023 */ H.SEQUENCIAL_PAGAMENTO, E.NUMERO_PAGAMENTO,
       H.DATA_PAGAMENTO, H.ID_TITULO_PAGAR_MODALIDADE, M.MODALIDADE_PAGAMENTO,
       CASE H.RETORNO WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado' WHEN 'F' THEN 'Finalizado' END RETORNO,
       H.USUARIO_CANCELAMENTO, H.DATA_CANCELAMENTO, H.DATA_BAIXA
  FROM KALDO_FIN.HISTORICO_CANCELAMENTO_PAGFOR H
  LEFT JOIN KALDO_FIN.PAGAMENTO_ELETRONICO E ON E.SEQUENCIAL_PAGAMENTO = H.SEQUENCIAL_PAGAMENTO
  LEFT JOIN KALDO_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = H.ID_TITULO_PAGAR_MODALIDADE
 WHERE H.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar
 ORDER BY H.DATA_CANCELAMENTO DESC)";

// Q_HistoricoCancelamento: the title's cancelled settlements, newest first.
inline constexpr const char* kHistoricoCancelamento = R"(SELECT /*PRG #6023 */ H.DATA_CRIACAO, H.DATA, H.USUARIO, H.VALOR
  FROM KALDO_FIN.HISTORICO_CANCELAMENTO_LIQUIDA H
 WHERE H.TIPO = 'P' AND H.ID_DOCUMENTO = :sequencial_titulo
 ORDER BY H.DATA_CRIACAO DESC)";

} // namespace kaldo::sql_cancelamentos
